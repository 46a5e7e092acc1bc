// Every example route printed as a rider prints it: the plan sheet, every page of the listing sheet and
// the Big window's plan and profile pages, with the route's own title and with a title of 80
// characters. On no page may a text leave the paper, stand over another text or cross a frame. Text is
// measured as the sheets' 12-point bold Courier would be on a 1200 dpi printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "common/colour.h"
#include "common/numtext.h"
#include "common/session.h"
#include "common/textfile.h"
#include "page_text_check.h"
#include "recording_canvas.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/routes_file.h"
#include "routes/tracing.h"
#include "sheets/draw/label_room.h"
#include "sheets/draw/print_views.h"
#include "sheets/draw/route_sheets.h"
#include "sheets/draw/sheet_profile.h"
#include "sheets/listing_file.h"
#include "views/draw/plan_route.h"

namespace {

const std::string kExample = std::string(RW_EXAMPLE_DATA) + "/";

struct PageCase {
    std::string route;  // the route's number, blanks trimmed
    bool longTitle;
    bool metric = false;  // figures and scales in km and metres
};

// Failure summaries name the case as the test's name does.
void PrintTo(const PageCase& k, std::ostream* out) {
    *out << k.route << (k.longTitle ? " with an 80-character title" : "") << (k.metric ? " in metric" : "");
}

std::vector<PageCase> ExampleRoutes() {
    std::vector<PageCase> out;
    const auto lines = ReadTextLines(kExample + "ROUTES3.LIB");
    if (!lines) return out;
    for (const Route& r : ParseRoutesLines(*lines).value_or({})) {
        for (bool longTitle : {false, true}) out.push_back({TrimRight(r.Number), longTitle});
        out.push_back({TrimRight(r.Number), true, true});  // the longest figures and title together
    }
    return out;
}

// The example region read once, as start-up reads it.
const Session& Example() {
    static const Session s = [] {
        Session e;
        if (auto ini = ReadTextLines(kExample + "RWv30.INI")) ParseIniLines(*ini, e.settings);
        if (!ReadRoadFiles(kExample + "ROADS3a.LIB", kExample + "ROADS3b.LIB", e.roads).ok()) return e;
        DensifyAllRoads(e.roads);
        if (auto lines = ReadTextLines(kExample + "ROUTES3.LIB"))
            e.routes.Routes = ParseRoutesLines(*lines).value_or({});
        return e;
    }();
    return s;
}

// Letter less the PDF printer's margins of 10 points: the printable area the pages are drawn on.
constexpr double kShort = 8.5 - 20.0 / 72, kLong = 11 - 20.0 / 72;

// A page of `w` x `h` inches, y up, on a 1200 dpi printer.
RecordingCanvas Paper(double w, double h) {
    constexpr double dpi = 1200;
    RecordingCanvas c(w * 1440, h * 1440, 1440 / dpi);
    c.pixelsPerPoint = dpi / 72;
    c.charEm = 0.6;
    c.SetScale(0, h, w, -h);
    c.ops.clear();
    return c;
}

class PrintedPages : public ::testing::TestWithParam<PageCase> {
  protected:
    void SetUp() override {
        s_ = Example();
        int index = 0;
        for (int i = 1; i <= s_.routes.Route_Count(); ++i)
            if (TrimRight(s_.routes.At(i).Number) == GetParam().route) index = i;
        ASSERT_NE(index, 0) << "example region not read";
        const TraceResult t = TraceStoredRoute(s_.roads, s_.routes, s_.track, index);
        ASSERT_TRUE(t.traced) << t.message;
        if (GetParam().longTitle)
            s_.track.Title_Text =
                PadRight(TrimRight(s_.track.Title_Text) + " over every hill of the valley and home", 80)
                    .substr(0, 80);
        if (GetParam().metric) s_.settings.Units = UnitSystem::Metric;
        style_ = PageStyleOf(s_.settings, 5, "2026-12-14");
    }

    // Fails with the route and the page for every fault of the page recorded in ops [from, to).
    void Check(const RecordingCanvas& c, size_t from, size_t to, double w, double h,
               const std::vector<PageBox>& frames, const std::string& page) {
        const auto texts = page_check::PageTexts(c, from, to);
        EXPECT_FALSE(texts.empty()) << page;
        for (const std::string& fault : page_check::PageTextFaults(texts, w, h, frames))
            ADD_FAILURE() << GetParam().route << (GetParam().longTitle ? " (80-character title) " : " ")
                          << page << ": " << fault;
        if (!GetParam().metric) return;
        // A rider in metric never reads a mile or a foot.
        for (size_t i = from; i < to; ++i)
            for (const char* unit : {" miles", "feet of", "(MILES)", "(FEET)"})
                EXPECT_EQ(c.ops[i].text.find(unit), std::string::npos) << page << ": " << c.ops[i].text;
    }

    // Labels move before they drop: on the plan every road's counter ("3") is printed, on the
    // landscape profile every road's flag ("3-Grange Avenue"). (A sheet's profile, a quarter of its
    // size, may have to leave out a flag on a crowded route.)
    void ExpectEveryRoadLabelled(const RecordingCanvas& c, bool flags, const std::string& page) {
        ForEachRoadChange(s_.track, SheetPointCount(s_.track), [&](int k, int count) {
            const int road = s_.track.P[static_cast<size_t>(k)].Road;
            const std::string name =
                s_.roads.ValidEntry(road) ? TrimRight(s_.roads.Road[static_cast<size_t>(road)].Name) : "";
            const std::string label = flags ? Digits(count) + "-" + name : Digits(count);
            const auto ops = c.Texts();
            EXPECT_TRUE(std::any_of(ops.begin(), ops.end(),
                                    [&](const RecordedOp& op) {
                                        return op.text == label &&
                                               op.fontSize < style_.size;  // not an axis label
                                    }))
                << GetParam().route << " " << page << ": no " << label;
        });
    }

    Session s_;
    PageStyle style_;
};

TEST_P(PrintedPages, PlanSheet) {
    RecordingCanvas c = Paper(kShort, kLong);
    ASSERT_TRUE(Hard_Plan_Profile(c, SheetSceneOf(s_), style_));
    Check(c, 0, c.ops.size(), kShort, kLong, {kSheetPlanBox, kSheetProfileBox}, "plan sheet");
    ExpectEveryRoadLabelled(c, false, "plan sheet");
}

TEST_P(PrintedPages, ListingSheetEveryPage) {
    const auto listing =
        ParseListingText(ListingBytes(s_.track, s_.roads, s_.routes.At(s_.track.Cur_Route).Number,
                                      TrimRight(s_.track.Title_Text), s_.settings.Units));
    ASSERT_TRUE(listing.ok()) << listing.problem().text;
    RecordingCanvas c = Paper(kShort, kLong);
    std::vector<size_t> starts{0};
    ASSERT_TRUE(Hard_List_Profile(c, SheetSceneOf(s_), style_, listing.value(),
                                  [&] { starts.push_back(c.ops.size()); }));
    starts.push_back(c.ops.size());
    for (size_t p = 0; p + 1 < starts.size(); ++p) {
        // The profile stands on the first page only.
        const std::vector<PageBox> frames =
            p == 0 ? std::vector<PageBox>{kListProfileBox} : std::vector<PageBox>{};
        Check(c, starts[p], starts[p + 1], kShort, kLong, frames,
              "listing sheet page " + std::to_string(p + 1));
    }
}

TEST_P(PrintedPages, BigWindowPlanAndProfilePages) {
    RecordingCanvas plan = Paper(kLong, kShort);
    ASSERT_TRUE(Print_Plan(plan, SheetSceneOf(s_), style_));
    Check(plan, 0, plan.ops.size(), kLong, kShort, {PrintPlanFrame(kLong, kShort)}, "printed plan page");
    ExpectEveryRoadLabelled(plan, false, "printed plan page");
    RecordingCanvas profile = Paper(kLong, kShort);
    ASSERT_TRUE(Print_Profile(profile, SheetSceneOf(s_), style_));
    Check(profile, 0, profile.ops.size(), kLong, kShort, {PrintProfileFrame(kLong, kShort)},
          "printed profile page");
    ExpectEveryRoadLabelled(profile, true, "printed profile page");
}

INSTANTIATE_TEST_SUITE_P(ExampleRoutes, PrintedPages, ::testing::ValuesIn(ExampleRoutes()),
                         [](const ::testing::TestParamInfo<PageCase>& param) {
                             return param.param.route + (param.param.longTitle ? "_LongTitle" : "") +
                                    (param.param.metric ? "_Metric" : "");
                         });

}  // namespace

namespace {

// A listing three pages long under an 80-character title: every page's title is whole (shrunk or on
// two lines, "(continued)" and all) and keeps clear of the listing's lines.
TEST(PrintedListing, LongListingKeepsItsWholeTitleOnEveryPage) {
    Session s = Example();
    const TraceResult t = TraceStoredRoute(s.roads, s.routes, s.track, 1);
    ASSERT_TRUE(t.traced) << t.message;
    const std::string title =
        "Loop out Misty Glen Avenue, home by Cypress Way (from Alder Valley Library) again";
    ASSERT_GE(title.size(), 80u);
    auto read = ParseListingText(ListingBytes(s.track, s.roads, s.routes.At(1).Number, title.substr(0, 80)));
    ASSERT_TRUE(read.ok()) << read.problem().text;
    ListingText* listing = &read.value();
    const std::vector<std::string> turns(listing->lines.begin() + 2, listing->lines.end());
    for (int i = 0; i < 8; ++i) listing->lines.insert(listing->lines.end(), turns.begin(), turns.end());
    RecordingCanvas c = Paper(kShort, kLong);
    std::vector<size_t> starts{0};
    ASSERT_TRUE(Hard_List_Profile(c, SheetSceneOf(s), PageStyleOf(s.settings, 5, "2026-12-14"), *listing,
                                  [&] { starts.push_back(c.ops.size()); }));
    starts.push_back(c.ops.size());
    ASSERT_GE(starts.size(), 4u);  // three pages or more
    for (size_t p = 0; p + 1 < starts.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<PageBox> frames =
            p == 0 ? std::vector<PageBox>{kListProfileBox} : std::vector<PageBox>{};
        for (const std::string& fault : page_check::PageTextFaults(
                 page_check::PageTexts(c, starts[p], starts[p + 1]), kShort, kLong, frames))
            ADD_FAILURE() << fault;
        if (p == 0) continue;
        // The title's lines, the first texts of the page, put together again.
        std::string whole;
        const auto& lines = listing->lines;
        for (size_t i = starts[p]; i < starts[p + 1] && c.ops[i].kind == OpKind::Print; ++i) {
            if (std::find(lines.begin(), lines.end(), c.ops[i].text) != lines.end()) break;
            whole += (whole.empty() ? "" : " ") + c.ops[i].text;
        }
        EXPECT_EQ(whole, TrimRight(title.substr(0, 80)) + " (continued)");
    }
}

}  // namespace

namespace {

// The check and the pages' own room keeping measure a text alike, turned or not, and a white ground
// counts with its text.
TEST(PageTextCheck, FindsTurnedTextsAndGroundsWhereTheyStand) {
    struct Case {
        const char* name;
        double x, y, angle;
        bool ground;
        const char* fault;  // the fault expected with a frame from (1, 1) to (4, 4); "" for none
    };
    const Case cases[] = {
        {"level, inside the frame", 2, 3, 0, false, ""},
        {"reading upwards across the frame's top", 2, 3.8, 90, false, "crosses a frame"},
        {"reading downwards, left of the frame", 0.9, 3, 270, false, ""},
        {"reading downwards off the paper's foot", 0.5, 0.2, 270, false, "leaves the paper"},
        {"on a white ground reaching over the frame's side", 1.03, 3, 0, true, "crosses a frame"},
        {"level past the paper's right edge", kShort - 0.2, 3, 0, false, "leaves the paper"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RecordingCanvas c = Paper(kShort, kLong);
        c.SetFont("Courier New", 12, true, k.angle);
        const PageBox want = TextBoxAt(c, k.x, k.y, "Name", k.angle);
        if (k.ground) c.Box(k.x - 0.05, k.y, k.x + 0.3, k.y - 0.1, Palette(15), true);
        c.SetCurrent(k.x, k.y);
        c.Print("Name");
        const auto texts = page_check::PageTexts(c, 0, c.ops.size());
        ASSERT_EQ(texts.size(), 1u);
        if (!k.ground) {
            EXPECT_NEAR(texts[0].x1, want.x0, 1e-9);
            EXPECT_NEAR(texts[0].x2, want.x1, 1e-9);
            EXPECT_NEAR(texts[0].y1, want.y0, 1e-9);
            EXPECT_NEAR(texts[0].y2, want.y1, 1e-9);
        }
        const auto faults = page_check::PageTextFaults(texts, kShort, kLong, {{1, 1, 4, 4}});
        if (*k.fault == 0) {
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_NE(faults[0].find(k.fault), std::string::npos) << faults[0];
        }
    }
}

}  // namespace
