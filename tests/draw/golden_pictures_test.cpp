// Golden pictures: every view of a few example routes drawn on the recording canvas and written as one
// operation a line, compared with tests/data/views/golden/; so are one view and one route sheet in
// metric units, and the metric ride log pace chart with tests/data/ridelog/golden/. A drawing change
// shows up as a diff of these
// lines; when the change is meant, RW_UPDATE_GOLDEN=1 rewrites the files (then read the diff in git).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/numtext.h"
#include "common/textfile.h"
#include "recording_canvas.h"
#include "ridelog/draw/ride_log_charts.h"
#include "ridelog/ride_list.h"
#include "ridelog/ridelog_file.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/routes_file.h"
#include "routes/tracing.h"
#include "sheets/draw/route_sheets.h"
#include "views/draw/view_pictures.h"

namespace {

const std::string kGoldenDir = std::string(RW_TEST_DATA) + "/views/golden/";

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);  // whole twips: stable across builds, fine enough to see
    return std::string(buf) == "-0" ? "0" : buf;
}

std::string Colour(Rgb c) {
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

std::string Pen(const RecordedOp& op) {
    static const char* kStyles[] = {"solid", "dash", "dot"};
    return " w" + std::to_string(op.width) + " " + kStyles[static_cast<int>(op.style)];
}

// `unit`: what one recorded unit is written as (a page's inches as whole twips, 1440).
std::string OpLine(RecordedOp op, double unit) {
    for (double* v : {&op.x1, &op.y1, &op.x2, &op.y2, &op.r}) *v *= unit;
    for (CanvasPoint& p : op.points) p = {p.x * unit, p.y * unit};
    const std::string at = Num(op.x1) + " " + Num(op.y1);
    switch (op.kind) {
        case OpKind::Cls:
            return "Cls";
        case OpKind::SetScale:
            return "SetScale " + at + " " + Num(op.x2) + " " + Num(op.y2);
        case OpKind::PSet:
            return "PSet " + at + " " + Colour(op.colour) + Pen(op);
        case OpKind::Line:
            return "Line " + at + " " + Num(op.x2) + " " + Num(op.y2) + " " + Colour(op.colour) + Pen(op);
        case OpKind::Box:
            return "Box " + at + " " + Num(op.x2) + " " + Num(op.y2) + " " + Colour(op.colour) +
                   (op.filled ? " filled" : "");
        case OpKind::Circle:
            return "Circle " + at + " r" + Num(op.r) + " " + Colour(op.colour) +
                   (op.filled ? " fill " + Colour(op.fill) : "");
        case OpKind::Polygon: {
            std::string s = "Polygon";
            for (const CanvasPoint& p : op.points) s += " " + Num(p.x) + "," + Num(p.y);
            return s + " " + Colour(op.colour) + (op.filled ? " filled" : "");
        }
        case OpKind::FloodFill:
            return "FloodFill px" + std::to_string(op.px) + " " + std::to_string(op.py) + " fill " +
                   Colour(op.fill) + " to " + Colour(op.boundary);
        case OpKind::Print:
            return "Print " + at + " " + Colour(op.colour) + " \"" + op.text + "\"";
    }
    return "?";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A unified-style diff of two line lists: the changed stretches with two lines of context.
std::string Diff(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    const size_t n = want.size(), m = got.size();
    std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            lcs[i][j] = want[i] == got[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    std::vector<std::string> rows;  // " line", "-line", "+line"
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && want[i] == got[j]) {
            rows.push_back(" " + want[i++]);
            ++j;
        } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
            rows.push_back("-" + want[i++]);
        } else {
            rows.push_back("+" + got[j++]);
        }
    }
    std::string out;
    constexpr size_t kContext = 2;
    size_t lastShown = 0;
    bool any = false;
    for (size_t k = 0; k < rows.size(); ++k) {
        if (rows[k][0] == ' ') continue;
        const size_t from = k >= kContext ? k - kContext : 0;
        if (!any || from > lastShown + 1) out += "@@ line " + std::to_string(from + 1) + " @@\n";
        for (size_t c = std::max(from, any ? lastShown + 1 : from);
             c <= std::min(rows.size() - 1, k + kContext); ++c)
            out += rows[c] + "\n";
        lastShown = std::min(rows.size() - 1, k + kContext);
        any = true;
    }
    return out;
}

struct ExampleRegion {
    Session session;
    RouteTable routes;
    bool loaded = false;
};

const ExampleRegion& Example() {
    static const ExampleRegion region = [] {
        ExampleRegion r;
        const std::string dir = std::string(RW_EXAMPLE_DATA) + "/";
        const auto lines = ReadTextLines(dir + "ROUTES3.LIB");
        if (!lines || !ReadRoadFiles(dir + "ROADS3a.LIB", dir + "ROADS3b.LIB", r.session.roads).ok())
            return r;
        DensifyAllRoads(r.session.roads);
        auto parsed = ParseRoutesLines(*lines);
        if (!parsed.ok()) return r;
        r.routes.Routes = std::move(parsed.value());
        r.loaded = true;
        return r;
    }();
    return region;
}

struct GoldenCase {
    const char* route;
    const char* view;
    ViewPicture picture;
    UnitSystem units = UnitSystem::Imperial;
    bool sheet = false;  // the route's plan sheet rather than the view
};

// Each view of a route on a recording box of the main window's size; the plan sheet on a Letter page
// (inches, y up) on a 1200 dpi printer.
std::string Recorded(const GoldenCase& g) {
    const ExampleRegion& region = Example();
    Session s = region.session;
    s.settings.Units = g.units;
    int index = 0;
    for (size_t i = 0; i < region.routes.Routes.size(); ++i) {
        const Route& r = region.routes.Routes[i];
        if (r.Number != PadRight(g.route, 6)) continue;
        const TraceResult t = TraceRoutePoints(s.roads, s.track, r.Pts, r.Number);
        if (!t.traced) return "not traced: " + t.message;
        index = static_cast<int>(i) + 1;
    }
    s.Opt = kOptShow;
    std::string out;
    if (g.sheet) {
        // The sheet names the route by its number and title, as Show leaves them.
        s.routes = region.routes;
        s.track.Cur_Route = index;
        if (index > 0) s.track.Title_Text = s.routes.At(index).Title;
        constexpr double kDpi = 1200, kWide = 8.5 - 20.0 / 72, kHigh = 11 - 20.0 / 72;
        RecordingCanvas c(kWide * 1440, kHigh * 1440, 1440 / kDpi);
        c.pixelsPerPoint = kDpi / 72;
        c.charEm = 0.6;
        c.SetScale(0, kHigh, kWide, -kHigh);
        c.ops.clear();
        if (!Hard_Plan_Profile(c, SheetSceneOf(s), PageStyleOf(s.settings, 5, "2026-12-14")))
            return "no sheet";
        for (const RecordedOp& op : c.ops) out += OpLine(op, 1440) + "\n";
        return out;
    }
    RecordingCanvas c(9000, 6000);
    DrawViewPicture(c, s.settings, RouteSceneOf(s, g.picture), g.picture);
    for (const RecordedOp& op : c.ops) out += OpLine(op, 1) + "\n";
    return out;
}

void PrintTo(const GoldenCase& g, std::ostream* os) {
    *os << g.route << " " << g.view;
}

class GoldenPictures : public ::testing::TestWithParam<GoldenCase> {};

// The recorded operations `got` against the golden file at `path`, or written there on request.
void ExpectGolden(const std::string& path, const std::string& got, const std::string& what) {
    const char* update = std::getenv("RW_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        const Outcome written = WriteFileAtomic(path, got);
        ASSERT_TRUE(written.ok()) << path << ": " << written.problem().text;
        return;
    }
    const auto want = ReadTextLines(path);
    ASSERT_TRUE(want) << path << " is missing: run the test with RW_UPDATE_GOLDEN=1 to write it";
    const std::vector<std::string> gotLines = Lines(got);
    if (*want == gotLines) return;
    ADD_FAILURE() << what << " draws differently from " << path << ":\n"
                  << Diff(*want, gotLines)
                  << "If the change is meant, rerun with RW_UPDATE_GOLDEN=1 and commit the rewritten file.";
}

TEST_P(GoldenPictures, MatchTheirRecordedOperations) {
    if (!Example().loaded) GTEST_SKIP() << "no example region";
    const GoldenCase& g = GetParam();
    ExpectGolden(kGoldenDir + g.route + "-" + g.view + ".txt", Recorded(g),
                 std::string(g.route) + " " + g.view);
}

// The large pace chart in metric over the fixture log: its grid at round metres a km and km/h, the
// class boundaries as ever, and each ride where its stored figures put it.
TEST(GoldenRideLogChart, MetricPaceChartMatchesItsRecordedOperations) {
    const auto file = ReadTextLines(std::string(RW_TEST_DATA) + "/ridelog/RIDELOG1.LIB");
    ASSERT_TRUE(file);
    const RideListing list = Load_RideLog_List(ParseRideLogLines(*file).rides, {}, UnitSystem::Metric);
    ChartColours colours{};
    for (size_t i = 0; i < colours.size(); ++i) colours[i] = Rgb{static_cast<int>(10 * i + 5), 0, 0};
    ChartLook look;
    look.units = UnitSystem::Metric;
    RecordingCanvas c(9000, 6000);
    c.charWidth = 1;  // characters of a real font, in the chart's units
    c.charHeight = 0.5;
    DrawBigChart(c, 1, list.lines, colours, look);
    // Written in hundredths of the chart's units (feet a mile across, mph up), fine enough to see a
    // grid line or a ride moved by a conversion.
    std::string got;
    for (RecordedOp op : c.ops) {
        for (double* v : {&op.x1, &op.y1, &op.x2, &op.y2}) *v *= 100;
        for (CanvasPoint& p : op.points) p = {p.x * 100, p.y * 100};
        got += OpLine(op, 1) + "\n";
    }
    ExpectGolden(std::string(RW_TEST_DATA) + "/ridelog/golden/pace-metric.txt", got, "The metric pace chart");
}

// A short flat loop, a short hilly loop, and one that passes a landmark.
INSTANTIATE_TEST_SUITE_P(
    ExampleRoutes, GoldenPictures,
    ::testing::Values(GoldenCase{"HBV043", "plan", ViewPicture::Plan},
                      GoldenCase{"HBV043", "profile", ViewPicture::Profile},
                      GoldenCase{"HBV043", "bigplan", ViewPicture::BigPlan},
                      GoldenCase{"HBV043", "bigprofile", ViewPicture::BigProfile},
                      GoldenCase{"OKC011", "plan", ViewPicture::Plan},
                      GoldenCase{"OKC011", "profile", ViewPicture::Profile},
                      GoldenCase{"OKC011", "bigplan", ViewPicture::BigPlan},
                      GoldenCase{"OKC011", "bigprofile", ViewPicture::BigProfile},
                      GoldenCase{"MDT010", "plan", ViewPicture::Plan},
                      GoldenCase{"MDT010", "profile", ViewPicture::Profile},
                      GoldenCase{"MDT010", "bigplan", ViewPicture::BigPlan},
                      GoldenCase{"MDT010", "bigprofile", ViewPicture::BigProfile},
                      GoldenCase{"HBV043", "bigprofilemetric", ViewPicture::BigProfile, UnitSystem::Metric},
                      GoldenCase{"HBV043", "sheetmetric", ViewPicture::Profile, UnitSystem::Metric, true}),
    [](const ::testing::TestParamInfo<GoldenCase>& p) {
        return std::string(p.param.route) + "_" + p.param.view;
    });

}  // namespace
