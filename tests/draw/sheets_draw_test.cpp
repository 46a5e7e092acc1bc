#include <gtest/gtest.h>

#include <algorithm>

#include "common/colour.h"
#include "recording_canvas.h"
#include "sheets/draw/print_views.h"
#include "sheets/draw/route_sheets.h"
#include "sheets/hard_scale.h"
#include "sheets/listing_file.h"
#include "views/draw/profile_view.h"
#include "views_fixture.h"

namespace {

// A Letter page in inches, y up, with text metrics close to 12-point Courier.
RecordingCanvas Page(double w = 8.5, double h = 11) {
    RecordingCanvas c;
    c.SetScale(0, h, w, -h);
    c.charWidth = 0.1;
    c.charHeight = 0.1667;
    c.ops.clear();
    return c;
}

PageStyle Style() {
    PageStyle st;
    st.printerScale = 2;
    st.date = "12/14/26";
    return st;
}

bool Within(double v, double lo, double hi) {
    return v >= std::min(lo, hi) - 1e-6 && v <= std::max(lo, hi) + 1e-6;
}

bool LineInBox(const RecordedOp& op, const PageBox& b) {
    return Within(op.x1, b.x0, b.x1) && Within(op.x2, b.x0, b.x1) && Within(op.y1, b.y0, b.y1) &&
           Within(op.y2, b.y0, b.y1);
}

// Whether the four sides of `b` were drawn as lines of `width`.
bool Framed(const RecordingCanvas& c, const PageBox& b, int width) {
    auto side = [&](double x1, double y1, double x2, double y2) {
        return std::any_of(c.ops.begin(), c.ops.end(), [&](const RecordedOp& op) {
            return op.kind == OpKind::Line && op.width == width && std::abs(op.x1 - x1) < 1e-6 &&
                   std::abs(op.y1 - y1) < 1e-6 && std::abs(op.x2 - x2) < 1e-6 && std::abs(op.y2 - y2) < 1e-6;
        });
    };
    return side(b.x0, b.y0, b.x0, b.y1) && side(b.x0, b.y1, b.x1, b.y1) && side(b.x1, b.y1, b.x1, b.y0) &&
           side(b.x1, b.y0, b.x0, b.y0);
}

}  // namespace

TEST(HardScale, ProfileAxesRoundAsRidersRead) {
    struct Case {
        const char* name;
        HardMode mode;
        double dmax, emin, emax;
        double dstep;
        int ticks;
        double estep, floor, top;
    };
    const Case cases[] = {
        {"9.5 miles across", HardMode::Profile, 9.5, 200, 650, 2, 5, 200, 0, 800},
        {"30 miles across", HardMode::Profile, 30, 500, 500, 5, 6, 100, 400, 800},
        {"4 miles across", HardMode::Profile, 3.2, 100, 300, 1, 4, 100, 0, 400},
        {"steps past the first rise", HardMode::Profile, 20, 399, 849, 5, 4, 300, 0, 1200},
        {"9.5 miles down", HardMode::VerticalProfile, 9.5, 200, 650, 2, 6, 200, 0, 800},
        {"90.6 miles down", HardMode::VerticalProfile, 90.6, 40, 2600, 20, 6, 1000, -1000, 3000},
        {"40 miles down", HardMode::VerticalProfile, 40, 40, 260, 5, 8, 100, -100, 300},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const bool vertical = k.mode == HardMode::VerticalProfile;
        const HardRanges given =
            vertical ? HardRanges{k.emin, 0, k.emax, k.dmax} : HardRanges{0, k.emin, k.dmax, k.emax};
        const PageBox box = vertical ? kListProfileBox : kSheetProfileBox;
        const std::optional<PageFit> fit = FitPage(given, box, k.mode);
        ASSERT_TRUE(fit);
        const HardRanges& r = fit->shown;
        const AxisPair& v = fit->pair;
        EXPECT_DOUBLE_EQ(fit->step, vertical ? k.dstep : k.estep);
        EXPECT_EQ(fit->distTicks, k.ticks);
        EXPECT_EQ(fit->elevTicks, 3);
        const double d = vertical ? r.ymax : r.xmax, lo = vertical ? r.xmin : r.ymin,
                     hi = vertical ? r.xmax : r.ymax;
        EXPECT_DOUBLE_EQ(d, k.ticks * k.dstep);
        EXPECT_DOUBLE_EQ(lo, k.floor);
        EXPECT_DOUBLE_EQ(hi, k.top);
        // The widened ranges fill the box: distance 0 at x0 (across) or at the top (down).
        EXPECT_NEAR(vertical ? v.Y(0) : v.X(0), vertical ? box.y0 : box.x0, 1e-4);
        EXPECT_NEAR(vertical ? v.Y(d) : v.X(d), vertical ? box.y1 : box.x1, 1e-4);
        EXPECT_NEAR(vertical ? v.X(hi) : v.Y(hi), vertical ? box.x1 : box.y1, 1e-4);
    }
}

// In metric a page's profile steps are round in km and metres while its transform and ranges stay in
// stored miles and feet: the round figures come back from the stored values, and the widened ranges
// still fill the box.
TEST(HardScale, MetricProfileStepsAreRoundKilometresAndMetres) {
    struct Case {
        const char* name;
        HardMode mode;
        double miles, feetLo, feetHi;
        double kmStep;
        int ticks;
        double metreStep, metreFloor, metreTop;
    };
    const Case cases[] = {
        {"15 km across", HardMode::Profile, 9.3, 300, 1200, 5, 4, 150, -150, 450},
        {"50 km down", HardMode::VerticalProfile, 31, 100, 2000, 10, 6, 300, -300, 900},
        {"flat 12 km across", HardMode::Profile, 7.5, 500, 520, 2, 7, 30, 120, 240},
    };
    auto km = [](double miles) { return ShownScaleValue(UnitSystem::Metric, Measure::Distance, miles); };
    auto metres = [](double feet) { return ShownScaleValue(UnitSystem::Metric, Measure::Height, feet); };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const bool vertical = k.mode == HardMode::VerticalProfile;
        const HardRanges given = vertical ? HardRanges{k.feetLo, 0, k.feetHi, k.miles}
                                          : HardRanges{0, k.feetLo, k.miles, k.feetHi};
        const PageBox box = vertical ? kListProfileBox : kSheetProfileBox;
        const std::optional<PageFit> fit = FitPage(given, box, k.mode, UnitSystem::Metric);
        ASSERT_TRUE(fit);
        const HardRanges& r = fit->shown;
        const double d = vertical ? r.ymax : r.xmax, lo = vertical ? r.xmin : r.ymin,
                     hi = vertical ? r.xmax : r.ymax;
        EXPECT_EQ(fit->distTicks, k.ticks);
        EXPECT_EQ(km(d / k.ticks), k.kmStep);
        EXPECT_EQ(vertical ? km(fit->step) : metres(fit->step), vertical ? k.kmStep : k.metreStep);
        EXPECT_EQ(metres((hi - lo) / 4), k.metreStep);
        EXPECT_EQ(metres(lo), k.metreFloor);
        EXPECT_EQ(metres(hi), k.metreTop);
        const AxisPair& v = fit->pair;
        EXPECT_NEAR(vertical ? v.Y(0) : v.X(0), vertical ? box.y0 : box.x0, 1e-4);
        EXPECT_NEAR(vertical ? v.Y(d) : v.X(d), vertical ? box.y1 : box.x1, 1e-4);
        EXPECT_NEAR(vertical ? v.X(hi) : v.Y(hi), vertical ? box.x1 : box.y1, 1e-4);
    }
}

TEST(HardScale, PlanKeepsAspectAndPutsLargerXLeft) {
    const PageBox box = kSheetPlanBox;
    const std::optional<PageFit> fit = FitPage({75.0, 40.0, 75.2, 40.1}, box, HardMode::Plan);
    ASSERT_TRUE(fit);
    const HardRanges& r = fit->shown;
    const AxisPair& v = fit->pair;
    // The transform is kept in singles: a thousandth of an inch is all it may miss by.
    EXPECT_NEAR(v.X(r.xmax), box.x0, 1e-3);
    EXPECT_NEAR(v.X(r.xmin), box.x1, 1e-3);
    EXPECT_NEAR(v.Y(r.ymin), box.y0, 1e-3);
    EXPECT_NEAR(v.Y(r.ymax), box.y1, 1e-3);
    // One unit of Y drawn 1.25 times as long as one of X; the route itself keeps a margin.
    EXPECT_NEAR(v.ys / -v.xs, 1.25, 1e-3);
    EXPECT_GT(v.X(75.0), v.X(75.2));
    EXPECT_LT(v.X(75.0), box.x1 - 0.1);

    // A route at one place has no scale.
    EXPECT_FALSE(FitPage({75, 40, 75, 40}, box, HardMode::Plan));
}

TEST(RouteSheets, PlanProfileGeometry) {
    Session s = views_fixture::HillySession();
    s.track.Title_Text = "Hill loop";
    RecordingCanvas c = Page();
    ASSERT_TRUE(Hard_Plan_Profile(c, SheetSceneOf(s), Style()));

    EXPECT_TRUE(Framed(c, kSheetPlanBox, 10));  // 5 x Printer_Scale
    EXPECT_TRUE(Framed(c, kSheetProfileBox, 10));
    const auto title = c.FindText("Hill loop");
    EXPECT_DOUBLE_EQ(title.x1, 0.45);
    EXPECT_DOUBLE_EQ(title.y1, 9.333 + 0.6);
    EXPECT_TRUE(c.HasText("Plan View"));
    EXPECT_TRUE(c.HasText("Profile View"));
    EXPECT_TRUE(c.HasText(kProductWebAddress));
    EXPECT_TRUE(c.HasText("12/14/26"));

    // The filled profile is dark grey and reaches down to the base (one step above the box bottom).
    const auto polys = c.Of(OpKind::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_TRUE(polys[0].filled);
    EXPECT_EQ(polys[0].colour, Palette(8));
    const double base = kSheetProfileBox.y0 + (kSheetProfileBox.y1 - kSheetProfileBox.y0) / 4;
    EXPECT_NEAR(polys[0].points.back().y, base, 1e-4);

    // Every line stays on the page, the roads (and the far road) inside the plan box or out of it.
    for (const RecordedOp& op : c.Of(OpKind::Line)) {
        EXPECT_TRUE(Within(op.x1, 0, 8.5) && Within(op.y1, 0, 11) && Within(op.x2, 0, 8.5) &&
                    Within(op.y2, 0, 11));
        if (op.width == 2 && op.y1 > kSheetPlanBox.y0 && op.y2 > kSheetPlanBox.y0) {
            EXPECT_TRUE(LineInBox(op, kSheetPlanBox));
        }
    }
    // Texts start on the page.
    for (const RecordedOp& op : c.Texts())
        EXPECT_TRUE(Within(op.x1, 0, 8.5) && Within(op.y1, 0, 11)) << op.text;
    // Flags carry the road numbers and names.
    EXPECT_TRUE(c.HasText("0-Main Street"));
    EXPECT_TRUE(c.HasText("1-Hill Road"));
    EXPECT_TRUE(c.HasText("2-Ridge Lane"));
}

TEST(RouteSheets, RoadsAreCutAtThePlanBox) {
    Session s = views_fixture::HillySession();
    // A road from inside the route's area far out to the east.
    views_fixture::AddEntry(s, 15, "Long Road", 1, {{0, 75.02f, 40.02f, 0, 0}, {0, 74.0f, 40.02f, 0, 0}});
    RecordingCanvas c = Page();
    ASSERT_TRUE(Hard_Plan_Profile(c, SheetSceneOf(s), Style()));
    bool cut = false;
    for (const RecordedOp& op : c.Of(OpKind::Line)) {
        if (op.width != 2 || op.y1 < kSheetPlanBox.y0) continue;
        EXPECT_TRUE(LineInBox(op, kSheetPlanBox));
        cut = cut || std::abs(op.x2 - kSheetPlanBox.x1) < 1e-6;
    }
    EXPECT_TRUE(cut);
}

TEST(RouteSheets, ListingContinuesInTheNextColumnOrPage) {
    struct Case {
        const char* name;
        double charWidth;
        double secondX;  // where the line after the first column's last stands
        double secondY;
        int pages;
    };
    const double lh = 0.1667;
    const Case cases[] = {
        {"narrow lines: a second column beside the first", 0.05, 0.5 + 41 * 0.05 + 0.25, kListingTop, 0},
        {"wide lines: on a new page under its heading", 0.1, 0.5, kListingTitleY - 2 * lh, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Session s = views_fixture::HillySession();
        ListingText listing;
        listing.lines = {"Title", "Figures"};
        for (int i = 0; i < 80; ++i)
            listing.lines.push_back(ListingTurnLine(1, i, "   R  ", "Road " + std::to_string(i)));
        RecordingCanvas c = Page();
        c.charWidth = k.charWidth;
        int pages = 0;
        ASSERT_TRUE(Hard_List_Profile(c, SheetSceneOf(s), Style(), listing, [&] { ++pages; }));
        EXPECT_EQ(pages, k.pages);
        std::vector<RecordedOp> lines;
        for (const RecordedOp& op : c.Texts())
            if (op.text.find("Road ") != std::string::npos && op.x1 < kListProfileBox.x0) lines.push_back(op);
        ASSERT_EQ(lines.size(), 80u);
        EXPECT_DOUBLE_EQ(lines[0].x1, kListingLeft);
        EXPECT_DOUBLE_EQ(lines[0].y1, kListingTop);
        size_t first = 0;
        while (first + 1 < lines.size() && lines[first + 1].x1 == lines[first].x1 &&
               lines[first + 1].y1 < lines[first].y1)
            ++first;
        ASSERT_LT(first + 1, lines.size());
        EXPECT_GE(lines[first].y1 - lh, kListingBottom - 1e-9);  // nothing below the page's foot
        EXPECT_LT(lines[first].y1 - 2 * lh, kListingBottom);     // and the column used to the end
        EXPECT_NEAR(lines[first + 1].x1, k.secondX, 1e-9);
        EXPECT_NEAR(lines[first + 1].y1, k.secondY, 1e-9);
        EXPECT_EQ(c.HasText("Title (continued)"), k.pages == 1);
    }
}

TEST(RouteSheets, ShortTrackPrintsNothing) {
    Session s = views_fixture::HillySession();
    s.track.Track_Npts = s.track.Track_Count = 2;
    RecordingCanvas c = Page();
    EXPECT_FALSE(Hard_Plan_Profile(c, SheetSceneOf(s), Style()));
    EXPECT_FALSE(Hard_List_Profile(c, SheetSceneOf(s), Style(), ListingText{{"T"}, {}}, nullptr));
    EXPECT_FALSE(Print_Plan(c, SheetSceneOf(s), Style()));
    EXPECT_FALSE(Print_Profile(c, SheetSceneOf(s), Style()));
    EXPECT_TRUE(c.ops.empty());
}

TEST(PrintViews, LandscapeFrames) {
    struct Case {
        const char* name;
        std::optional<Frame> (*print)(Canvas&, const SheetScene&, const PageStyle&);
        PageBox frame;
        const char* view;
    };
    const Case cases[] = {{"plan", Print_Plan, {0.5, 0.5, 10.5, 7.8}, "Plan View"},
                          {"profile", Print_Profile, {1.0, 0.7, 10.5, 7.8}, "Profile View"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Session s = views_fixture::HillySession();
        RecordingCanvas c = Page(11, 8.5);
        ASSERT_TRUE(k.print(c, SheetSceneOf(s), Style()));
        EXPECT_TRUE(Framed(c, k.frame, 10));
        EXPECT_TRUE(c.HasText(k.view));
        for (const RecordedOp& op : c.Of(OpKind::Line)) EXPECT_TRUE(LineInBox(op, {0, 0, 11, 8.5}));
    }
}

TEST(PrintViews, ProfileFlagsHangBelowTheAxisAtStaggeredHeights) {
    Session s = views_fixture::ManyRoadsSession(12, 30);
    RecordingCanvas c = Page(11, 8.5);
    const std::optional<Frame> page = Print_Profile(c, SheetSceneOf(s), Style());
    ASSERT_TRUE(page);
    const double axis = page->pair.Y(0);
    std::vector<double> heights;
    for (const RecordedOp& op : c.Texts())
        if (op.text.find("-Road ") != std::string::npos) heights.push_back(op.y1);
    ASSERT_EQ(heights.size(), 12u);
    for (double y : heights) EXPECT_LE(y, axis);
    EXPECT_DOUBLE_EQ(heights[10], heights[0]);  // the eleventh flag is back at the first height
    EXPECT_GT(heights[9], heights[0]);
}

// A route whose first point has no elevation yet: the screen's profile and both printed ones start
// their curve at the first known height (2 miles, 700 ft) rather than dropping to zero at the start,
// and leave out the point without elevation after it too.
TEST(ProfileFigure, CurveStartsAtTheFirstKnownElevationOnScreenAndPaper) {
    Session s = views_fixture::HillySession();
    s.track.P[1].Elev = 0;
    {
        SCOPED_TRACE("screen");
        RecordingCanvas c;
        const std::optional<Frame> f = Plot_Profile(c, MeasureBox(c), s.track);
        ASSERT_TRUE(f);
        const auto dots = c.Of(OpKind::PSet);
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_NEAR(dots[0].x1, f->pair.X(2.0), 1e-6);
        EXPECT_NEAR(dots[0].y1, f->pair.Y(700), 1e-6);
        // The outline the fill stops at keeps within the frame: nothing below Floor.
        const double floor = f->pair.Y(f->shown.Ymax - 4 * f->step);
        for (size_t i = c.IndexOf(OpKind::PSet) + 1; i < c.IndexOf(OpKind::FloodFill); ++i)
            EXPECT_LE(c.ops[i].y2, floor + 1e-6) << "outline line " << i;
    }
    {
        SCOPED_TRACE("printed profile");
        RecordingCanvas c = Page(11, 8.5);
        const std::optional<Frame> f = Print_Profile(c, SheetSceneOf(s), Style());
        ASSERT_TRUE(f);
        const auto polys = c.Of(OpKind::Polygon);
        ASSERT_EQ(polys.size(), 1u);
        EXPECT_EQ(polys[0].points.size(), 6u + 2u);  // six points with an elevation, two on the base
        EXPECT_NEAR(polys[0].points.front().x, f->pair.X(2.0), 1e-6);
        EXPECT_NEAR(polys[0].points.front().y, f->pair.Y(700), 1e-6);
    }
    {
        SCOPED_TRACE("route sheet");
        RecordingCanvas c = Page();
        ASSERT_TRUE(Hard_Plan_Profile(c, SheetSceneOf(s), Style()));
        const auto polys = c.Of(OpKind::Polygon);
        ASSERT_EQ(polys.size(), 1u);
        EXPECT_EQ(polys[0].points.size(), 6u + 2u);
        EXPECT_NEAR(polys[0].points.front().x, polys[0].points.back().x, 1e-9);  // the base ends below it
    }
}

// A route whose points all stand at one place has no plan scale: the printed plans keep their frames
// and leave the route out rather than drawing its marks and line in the page's corner.
TEST(PrintViews, RouteAtOnePlaceLeavesThePlanEmpty) {
    Session s = views_fixture::HillySession();
    for (int k = 1; k <= s.track.Track_Count; ++k) {
        s.track.P[static_cast<size_t>(k)].X = 75.0f;
        s.track.P[static_cast<size_t>(k)].Y = 40.0f;
    }
    auto atCorner = [](const RecordedOp& op) {
        return std::abs(op.x1) < 1e-9 && std::abs(op.y1) < 1e-9 && std::abs(op.x2) < 1e-9 &&
               std::abs(op.y2) < 1e-9;
    };
    RecordingCanvas page = Page(11, 8.5);
    EXPECT_FALSE(Print_Plan(page, SheetSceneOf(s), Style()));
    EXPECT_TRUE(Framed(page, {0.5, 0.5, 10.5, 7.8}, 10));
    RecordingCanvas sheet = Page();
    ASSERT_TRUE(Hard_Plan_Profile(sheet, SheetSceneOf(s), Style()));
    EXPECT_TRUE(Framed(sheet, kSheetPlanBox, 10));
    for (const RecordingCanvas* c : {&page, &sheet})
        for (const RecordedOp& op : c->Of(OpKind::Line)) EXPECT_FALSE(atCorner(op));
}
