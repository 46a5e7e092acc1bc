#include "views/draw/plan_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "recording_canvas.h"
#include "views/draw/marks.h"
#include "views/draw/road_lines.h"
#include "views/draw/view_pictures.h"
#include "views/view_frames.h"
#include "views_fixture.h"

namespace {

using views_fixture::HillySession;

const Rgb kBlack{0, 0, 0};
const Rgb kGrey = Palette(7);
const Rgb kLightGreen = Palette(10);
const Rgb kLightRed = Palette(12);
const Rgb kMagenta = Palette(13);
const Rgb kNumber{10, 0, 0};

struct PlanDrawing {
    Session s = HillySession();
    RecordingCanvas c;
    DrawBox box;
    PlanDrawing() { box = MeasureBox(c); }
    PlanOptions options;
    // Drawn from the session's scene; the frame is kept as the window keeps it.
    Drawn Draw() {
        const Drawn drawn = Plot_plan(c, box, RouteSceneOf(s, ViewPicture::Plan, options));
        if (drawn.frame) KeepPlanFrame(s.views, *drawn.frame);
        return drawn;
    }
    double X(int k) const { return To_Plan_X(s.views, s.track.P[static_cast<size_t>(k)].X); }
    double Y(int k) const { return To_Plan_Y(s.views, s.track.P[static_cast<size_t>(k)].Y); }
};

TEST(PlotPlan, ClearsTitlesAndDrawsGreyRoadsUnderTheBlackRoute) {
    PlanDrawing d;
    d.Draw();
    ASSERT_EQ(d.c.IndexOf(OpKind::Cls), 0u);
    const RecordedOp title = d.c.FindText("Plan View");
    EXPECT_EQ(title.x1, d.box.W - 9 * d.box.cw);
    EXPECT_EQ(title.y1, 0);

    // Background: every segment of the three route roads in grey (the far road lies outside the box).
    const auto grey = d.c.LinesIn(kGrey);
    EXPECT_EQ(grey.size(), 5u);
    for (const auto& op : grey) EXPECT_EQ(op.width, 1);

    // Route: a dot at point 1, then one black line per later point, two pixels wide, after the roads.
    std::vector<RecordedOp> route;
    for (const auto& op : d.c.LinesIn(kBlack))
        if (op.width == 2) route.push_back(op);
    ASSERT_EQ(route.size(), 7u);
    for (int k = 2; k <= 8; ++k) {
        EXPECT_NEAR(route[static_cast<size_t>(k - 2)].x2, d.X(k), 1e-6);
        EXPECT_NEAR(route[static_cast<size_t>(k - 2)].y2, d.Y(k), 1e-6);
    }
    EXPECT_EQ(d.c.DrawWidth(), 1);
    EXPECT_EQ(d.c.ForeColor(), kBlack);
}

TEST(PlotPlan, RouteFillsThePlanWithMargins) {
    PlanDrawing d;
    d.Draw();
    for (int k = 1; k <= 8; ++k) {
        EXPECT_GT(d.X(k), 0.04 * d.box.W);
        EXPECT_LT(d.X(k), 0.96 * d.box.W);
        EXPECT_GT(d.Y(k), 0.04 * d.box.H);
        EXPECT_LT(d.Y(k), 0.96 * d.box.H);
    }
    EXPECT_GT(d.X(1), d.X(3));  // X grows to the left: the westward road runs right to left
    EXPECT_GT(d.Y(3), d.Y(6));  // north is up
}

TEST(PlotPlan, NumberedGreenTrianglesAtRoadChangesAndRedEndTriangle) {
    PlanDrawing d;
    d.Draw();
    // Road changes at track points 1, 4 and 7: up-triangles (3 lines each) and numbers from 0.
    EXPECT_EQ(d.c.LinesIn(kLightGreen).size(), 9u);
    const int changes[] = {1, 4, 7};
    for (int i = 0; i < 3; ++i) {
        const RecordedOp n = d.c.FindText(std::to_string(i));
        ASSERT_EQ(n.kind, OpKind::Print) << i;
        EXPECT_EQ(n.colour, kNumber);
        EXPECT_NEAR(n.x1, d.X(changes[i]) + d.box.cw, 1e-6);
        EXPECT_NEAR(n.y1, d.Y(changes[i]), 1e-6);
        // The vertex of the up-triangle is r above the point.
        EXPECT_TRUE(d.c.HasLine(d.X(changes[i]) + 0.866 * d.box.cw / 2, d.Y(changes[i]) + 0.25 * d.box.cw,
                                d.X(changes[i]), d.Y(changes[i]) - d.box.cw / 2, kLightGreen, 1e-6));
    }
    EXPECT_FALSE(d.c.HasText("3"));
    // End: a down-triangle in light red whose vertex is r below the last point.
    const auto end = d.c.LinesIn(kLightRed);
    ASSERT_EQ(end.size(), 3u);
    EXPECT_NEAR(end[0].x2, d.X(8), 1e-6);
    EXPECT_NEAR(end[0].y2, d.Y(8) + d.box.cw / 2, 1e-6);
}

TEST(PlotPlan, RoadChangeAtTheLastPointGetsNoNumber) {
    PlanDrawing d;
    d.s.track.P[8].Road = 14;
    d.Draw();
    EXPECT_TRUE(d.c.HasText("2"));
    EXPECT_FALSE(d.c.HasText("3"));
}

TEST(PlotPlan, SquareAtTheNamedPlaceOnTheRoute) {
    PlanDrawing d;
    d.Draw();
    // The Old Mill (entry 1001, kind 0) is behind track point 5: four magenta lines around it.
    const auto square = d.c.LinesIn(kMagenta);
    ASSERT_EQ(square.size(), 4u);
    const double r = d.box.cw / 2;
    EXPECT_TRUE(d.c.HasLine(d.X(5) + r, d.Y(5) + r, d.X(5) - r, d.Y(5) + r, kMagenta, 1e-6));
}

TEST(PlotPlan, LocateCirclesOnlyTheFirstPointWithTheListedDistance) {
    const struct {
        std::optional<float> dist;
        size_t circles;
        int point;
    } cases[] = {
        {4.5f, 1, 6},          // points 6 and 7 both lie at 4.50 miles: the first one
        {4.499f, 1, 6},        // compared as the listing shows it, to two decimals
        {3.3f, 0, 0},          // no point there: no circle, and the drawing says so
        {std::nullopt, 0, 0},  // nothing asked for
    };
    for (const auto& c : cases) {
        PlanDrawing d;
        d.options.locate = c.dist;
        const Drawn result = d.Draw();
        const auto circles = d.c.Of(OpKind::Circle);
        ASSERT_EQ(circles.size(), c.circles) << c.dist.value_or(-1);
        EXPECT_EQ(result.located, c.circles == 1) << c.dist.value_or(-1);
        if (c.circles == 0) continue;
        EXPECT_EQ(circles[0].colour, kLightGreen);
        EXPECT_EQ(circles[0].width, 2);
        EXPECT_EQ(circles[0].r, 2 * d.box.cw);
        EXPECT_NEAR(circles[0].x1, d.X(c.point), 1e-6);
        EXPECT_NEAR(circles[0].y1, d.Y(c.point), 1e-6);
    }
}

TEST(PlotPlan, KeepsTheScaleInViewMode2) {
    PlanDrawing d;
    d.s.views.View_Mode = 2;
    d.s.views.Plan_Xscale = -1000;
    d.s.views.Plan_Xoffset = -75100;
    d.s.views.Plan_Yscale = -1000;
    d.s.views.Plan_Yoffset = -40100;
    d.Draw();
    EXPECT_EQ(d.s.views.Plan_Xscale, -1000);
    EXPECT_EQ(d.c.IndexOf(OpKind::Cls), 0u);
    EXPECT_NEAR(d.c.Of(OpKind::PSet)[0].x1, 100, 1e-3);  // 75.1 - 75.0 degrees at 1000 per degree
}

TEST(PlotPlan, TrackSizesThatDrawLittleOrNothing) {
    {
        PlanDrawing d;  // empty track: the box is left untouched
        d.s.track.Track_Npts = 0;
        d.Draw();
        EXPECT_TRUE(d.c.ops.empty());
    }
    {
        PlanDrawing d;  // all points equal: cleared, nothing else
        for (int k = 1; k <= 8; ++k) {
            d.s.track.P[static_cast<size_t>(k)].X = 75;
            d.s.track.P[static_cast<size_t>(k)].Y = 40;
        }
        d.Draw();
        ASSERT_EQ(d.c.ops.size(), 1u);
        EXPECT_EQ(d.c.ops[0].kind, OpKind::Cls);
    }
    {
        PlanDrawing d;  // one point: drawn over the present picture with the present scale
        d.s.track.Track_Npts = 1;
        d.s.views.Plan_Xscale = 7;
        d.Draw();
        EXPECT_EQ(d.c.Count(OpKind::Cls), 0u);
        EXPECT_FALSE(d.c.HasText("Plan View"));
        EXPECT_EQ(d.s.views.Plan_Xscale, 7);
        EXPECT_EQ(d.c.Count(OpKind::PSet), 1u);
        EXPECT_FALSE(d.c.HasText("0"));  // the only point is also the last: no number
        EXPECT_EQ(d.c.LinesIn(kLightRed).size(), 3u);
    }
}

TEST(PlotPlan, RouteCreationShowsTheCurrentRoadInRedWithItsPlaces) {
    PlanDrawing d;
    d.options.buildingRoute = true;
    d.s.track.Cur_Road = 12;
    d.s.track.Track_Npts = 3;  // built up to the end of Main Street
    d.Draw();
    std::vector<RecordedOp> red;
    for (const auto& op : d.c.LinesIn(kLightRed))
        if (op.width == 2) red.push_back(op);
    EXPECT_EQ(red.size(), 2u);  // Hill Road's two segments
    // The road being built on counts in the fit: its far end (40.04 N) is inside the box.
    EXPECT_GT(To_Plan_Y(d.s.views, 40.04), 0);
    EXPECT_EQ(d.c.LinesIn(kMagenta).size(), 4u);  // the Old Mill on Hill Road
}

// --- road polylines ---------------------------------------------------------------------------------

RoadEntry RoadThrough(std::vector<CanvasPoint> pts) {
    RoadEntry r;
    for (const auto& p : pts) r.Pts.push_back({0, static_cast<float>(p.x), static_cast<float>(p.y), 0, 0});
    return r;
}

struct ClipCase {
    const char* name;
    CanvasPoint a, b;
    bool drawn;
    CanvasPoint ca, cb;  // the segment drawn
};

class ClippedRoads : public ::testing::TestWithParam<ClipCase> {};

// Box 1000 x 800 with the identity transform.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClippedRoads,
    ::testing::Values(ClipCase{"Inside", {100, 100}, {200, 300}, true, {100, 100}, {200, 300}},
                      ClipCase{"LeftEndOutside", {-100, 100}, {100, 100}, true, {0, 100}, {100, 100}},
                      ClipCase{"SecondEndBelow", {100, 100}, {100, 900}, true, {100, 100}, {100, 800}},
                      ClipCase{"BothOutsideAcross", {-100, 50}, {1100, 50}, false, {}, {}},
                      ClipCase{"XFirstThenY", {-100, -300}, {100, 100}, true, {50, 0}, {100, 100}},
                      ClipCase{"RightThenTop", {1200, -100}, {800, 100}, true, {1000, 0}, {800, 100}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_P(ClippedRoads, CutAtTheBoxEdges) {
    const ClipCase& c = GetParam();
    RecordingCanvas canvas;
    DrawRoadClipped(canvas, RoadThrough({c.a, c.b}), {1, 0, 1, 0}, 1000, 800);
    const auto lines = canvas.Of(OpKind::Line);
    ASSERT_EQ(lines.size(), c.drawn ? 1u : 0u);
    if (!c.drawn) return;
    EXPECT_NEAR(lines[0].x1, c.ca.x, 1e-9);
    EXPECT_NEAR(lines[0].y1, c.ca.y, 1e-9);
    EXPECT_NEAR(lines[0].x2, c.cb.x, 1e-9);
    EXPECT_NEAR(lines[0].y2, c.cb.y, 1e-9);
}

// The printed plans cut at a box away from the origin, y growing upwards, as the screen's do at theirs.
TEST(ClippedRoads, APageBoxCutsAtItsOwnEdges) {
    const ClipBox page{0.45, 5.033, 7.95, 9.333};
    const struct {
        CanvasPoint a, b;
        bool kept;
        CanvasPoint ca, cb;
    } cases[] = {{{4, 7}, {4, 12}, true, {4, 7}, {4, 9.333}},
                 {{0, 6}, {2, 6}, true, {0.45, 6}, {2, 6}},
                 {{0, 4}, {9, 4}, false, {}, {}},
                 {{9, 10}, {7.5, 8.5}, true, {7.95, 8.95}, {7.5, 8.5}}};
    for (const auto& k : cases) {
        CanvasPoint a = k.a, b = k.b;
        ASSERT_EQ(ClipSegment(a, b, page), k.kept) << k.a.x << "," << k.a.y;
        if (!k.kept) continue;
        EXPECT_NEAR(a.x, k.ca.x, 1e-9);
        EXPECT_NEAR(a.y, k.ca.y, 1e-9);
        EXPECT_NEAR(b.x, k.cb.x, 1e-9);
        EXPECT_NEAR(b.y, k.cb.y, 1e-9);
    }
}

TEST(BandRoads, SegmentsOnlyBetweenPointsInsideTheBand) {
    RecordingCanvas canvas;
    // Points 3 and 5 lie more than 10 units outside; point 2 lies 5 outside, still in the band.
    DrawRoadBand(canvas,
                 RoadThrough({{100, 100}, {1005, 100}, {1011, 100}, {500, 500}, {500, -11}, {600, 600}}),
                 {1, 0, 1, 0}, 1000, 800);
    const auto lines = canvas.Of(OpKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x1, 100);
    EXPECT_EQ(lines[0].x2, 1005);
    // The first point and each inside point after an outside one are dots.
    const auto dots = canvas.Of(OpKind::PSet);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[0].x1, 100);
    EXPECT_EQ(dots[1].x1, 500);
    EXPECT_EQ(dots[2].x1, 600);
}

// --- full map and tiles -----------------------------------------------------------------------------

// The full map as the route building window draws it, keeping its frame.
void DrawAllRoads(RecordingCanvas& c, Session& s) {
    if (const std::optional<Frame> frame =
            Map_all_roads(c, MeasureBox(c), RouteSceneOf(s, ViewPicture::Plan)))
        KeepPlanFrame(s.views, *frame);
}

TEST(MapAllRoads, GreyAndBlackByDisplayCodeFittedToTheBlackRoads) {
    Session s = HillySession();
    s.roads.Road[11].Display = 3;
    s.roads.Road[12].Display = 1;
    s.roads.Road[13].Display = 0;
    RecordingCanvas c;
    DrawAllRoads(c, s);
    EXPECT_EQ(c.ops[0].kind, OpKind::Cls);
    EXPECT_EQ(c.LinesIn(kBlack).size(), 2u);
    // Hill Road leaves the fitted box northwards: its first point is a grey dot, its segments are gone.
    EXPECT_EQ(c.LinesIn(kGrey).size(), 0u);
    const auto dots = c.Of(OpKind::PSet);
    EXPECT_EQ(
        std::count_if(dots.begin(), dots.end(), [](const RecordedOp& op) { return op.colour == kGrey; }), 1);
    // Main Street alone decides the fit: it spans the box width less the margins, east on the right.
    EXPECT_NEAR(To_Plan_X(s.views, 75.00) - To_Plan_X(s.views, 75.04), c.ScaleWidth() / 1.1, 1);
}

TEST(MapAllRoads, WithoutBlackRoadsFitsEveryDisplayedRoadAndWithoutAnyOnlyClears) {
    Session s = HillySession();
    RecordingCanvas c;
    DrawAllRoads(c, s);
    EXPECT_EQ(c.LinesIn(kGrey).size(), 5u);
    EXPECT_GT(To_Plan_Y(s.views, 40.04), 0);
    EXPECT_LT(To_Plan_Y(s.views, 40.00), c.ScaleHeight());

    for (int n : s.roads.Road_List) s.roads.Road[static_cast<size_t>(n)].Display = 0;
    RecordingCanvas empty;
    DrawAllRoads(empty, s);
    ASSERT_EQ(empty.ops.size(), 1u);
    EXPECT_EQ(empty.ops[0].kind, OpKind::Cls);
}

TEST(MapAllRoads2, YellowOnTheTileThickForBlackRoads) {
    Session s = HillySession();
    s.roads.Road[11].Display = 3;
    RecordingCanvas tile(3000, 2400);
    const ViewState plan = s.views;
    const std::optional<Frame> drawn =
        Map_All_Roads2(tile, MeasureBox(tile), s.roads, {74.99f, 39.99f, 75.05f, 40.05f});
    ASSERT_TRUE(drawn);
    const PictureTransform own = TransformOf(*drawn);
    EXPECT_EQ(tile.Count(OpKind::Cls), 0u);  // drawn over the tile picture
    const auto yellow = tile.LinesIn(Palette(14));
    ASSERT_EQ(yellow.size(), 5u);
    // Main Street's two segments are three pixels wide, the three segments of the thin roads one.
    EXPECT_EQ(std::count_if(yellow.begin(), yellow.end(), [](const RecordedOp& op) { return op.width == 3; }),
              2);
    EXPECT_EQ(std::count_if(yellow.begin(), yellow.end(), [](const RecordedOp& op) { return op.width == 1; }),
              3);
    // The tile's own transform: its left edge is the tile's largest X. The plan keeps its pair.
    EXPECT_NEAR(own.Pair().X(75.05f), 0, 0.5);  // single-precision pair: within 1/30 pixel
    EXPECT_EQ(s.views.Plan_Xscale, plan.Plan_Xscale);
    EXPECT_EQ(s.views.Plan_Xoffset, plan.Plan_Xoffset);
}

TEST(Marks, ShapesAroundTheCentreInTheirColourForegroundRestored) {
    const struct {
        int kind;
        size_t lines;
        size_t circles;
    } cases[] = {{2, 4, 0}, {4, 0, 1}, {5, 3, 0}, {6, 3, 0}, {3, 0, 0}};
    for (const auto& k : cases) {
        RecordingCanvas c;
        c.SetForeColor({1, 2, 3});
        MarkX(c, 500, 500, static_cast<Mark>(k.kind), palette::LightRed, 100);
        EXPECT_EQ(c.LinesIn(kLightRed).size(), k.lines) << k.kind;
        EXPECT_EQ(c.Count(OpKind::Circle), k.circles) << k.kind;
        for (const auto& op : c.Of(OpKind::Line)) {
            EXPECT_LE(std::abs(op.x1 - 500), 50 + 1e-9);
            EXPECT_LE(std::abs(op.y1 - 500), 50 + 1e-9);
        }
        EXPECT_EQ(c.ForeColor(), (Rgb{1, 2, 3}));
    }
}

}  // namespace
