#include <gtest/gtest.h>

#include <cmath>

#include "case_names.h"
#include "views/scaling.h"
#include "views/view_frames.h"

namespace {

constexpr BoxSize kBox{9000, 6000};

// --- plan -------------------------------------------------------------------------------------------

TEST(PlanScaling, ASinglePlaceGivesBothRangesZeroAndItsExtents) {
    const std::optional<Frame> f = FitPlan({75, 40, 75, 40}, kBox);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Xrange, 0);
    EXPECT_EQ(f->Yrange, 0);
    EXPECT_EQ(f->shown.Xmin, 75);
    EXPECT_EQ(f->shown.Ymax, 40);
}

struct PlanCase {
    const char* name;
    Extents in;
    double rx, ry;  // final ranges
};

class PlanFit : public ::testing::TestWithParam<PlanCase> {};

// W/H = 1.5. Ranges before the margin: a north-south line gets 1.25 x 1.5 x its height; a wide route
// keeps its width and gets height (H/W) x width / 1.25; a tall one the other way round.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanFit,
    ::testing::Values(PlanCase{"NorthSouthLine", {75, 40, 75, 41}, 1.875 * 1.1, 1.0 * 1.1},
                      PlanCase{"EastWestLine", {75, 40, 77, 40}, 2.0 * 1.1, (2.0 / 3) * 2 / 1.25 * 1.1},
                      PlanCase{"Wide", {75, 40, 77, 40.5}, 2.0 * 1.1, (2.0 / 3) * 1.6 * 1.1},
                      PlanCase{"Tall", {75, 40, 75.5, 42}, 1.5 * 1.25 * 2 * 1.1, 2.0 * 1.1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_P(PlanFit, KeepsTheAspectAndCentresWithFivePercentMargins) {
    const PlanCase& c = GetParam();
    const std::optional<Frame> f = FitPlan(c.in, kBox);
    ASSERT_TRUE(f);
    ViewState v;
    KeepPlanFrame(v, *f);
    const Extents& e = f->shown;
    EXPECT_NEAR(v.Plan_Xrange, c.rx, 1e-4);
    EXPECT_NEAR(v.Plan_Yrange, c.ry, 1e-4);
    // One unit of Y is 1.25 times as long on the screen as one unit of X.
    EXPECT_NEAR((kBox.H / v.Plan_Yrange) / (kBox.W / v.Plan_Xrange), 1.25, 1e-4);
    EXPECT_NEAR((e.Xmin + e.Xmax) / 2, (c.in.Xmin + c.in.Xmax) / 2, 1e-4);
    EXPECT_NEAR((e.Ymin + e.Ymax) / 2, (c.in.Ymin + c.in.Ymax) / 2, 1e-4);
    EXPECT_FLOAT_EQ(v.Plot_Margin, 0.05f);
    // X grows to the left: Xmax on the left edge, Xmin on the right; Ymax at the top.
    EXPECT_NEAR(To_Plan_X(v, e.Xmax), 0, 0.5);
    EXPECT_NEAR(To_Plan_X(v, e.Xmin), kBox.W, 0.5);
    EXPECT_NEAR(To_Plan_Y(v, e.Ymax), 0, 0.5);
    EXPECT_NEAR(To_Plan_Y(v, e.Ymin), kBox.H, 0.5);
    // The data itself stays inside, away from the edges.
    EXPECT_GT(To_Plan_X(v, c.in.Xmax), 0);
    EXPECT_LT(To_Plan_X(v, c.in.Xmin), kBox.W);
    EXPECT_NEAR(From_Plan_X(v, To_Plan_X(v, 75.3)), 75.3, 1e-4);
    EXPECT_NEAR(From_Plan_Y(v, To_Plan_Y(v, 40.2)), 40.2, 1e-4);
}

TEST(PlanScaling, KeepingTheBigPlanWritesOnlyTheBigPair) {
    ViewState v;
    const std::optional<Frame> f = FitPlan({75, 40, 77, 41}, kBox);
    ASSERT_TRUE(f);
    KeepBigPlanFrame(v, *f);
    EXPECT_NE(v.Big_Plan_Xscale, 0);
    EXPECT_NEAR(v.Big_Plan_Xrange, 2.2, 1e-4);
    EXPECT_EQ(v.Plan_Xscale, 0);
    EXPECT_EQ(v.Plan_Xrange, 0);
}

TEST(PlanScaling, BoxWithoutAreaOrBrokenExtentsFitNothing) {
    EXPECT_FALSE(FitPlan({75, 40, 77, 41}, {0, 6000}));
    const Extents nan{75, 40, std::nanf(""), 41};
    EXPECT_FALSE(FitProfile(nan, kBox));
    EXPECT_FALSE(FitBigProfile(nan, kBox));
}

TEST(TileScaling, TileExtentsFillTheTileExactly) {
    const std::optional<Frame> f = FitTile({75.0f, 40.0f, 75.25f, 40.25f}, {3000, 2400});
    ASSERT_TRUE(f);
    const PictureTransform t = TransformOf(*f);
    EXPECT_NEAR(t.Pair().X(75.25), 0, 1e-3);
    EXPECT_NEAR(t.Pair().X(75.0), 3000, 1e-2);
    EXPECT_NEAR(t.Pair().Y(40.25), 0, 1e-2);
    EXPECT_NEAR(t.Pair().Y(40.0), 2400, 1e-2);
    EXPECT_FLOAT_EQ(t.Xrange, 0.25f);
    EXPECT_FALSE(FitTile({75.0f, 40.0f, 75.0f, 40.25f}, {3000, 2400}));
}

// --- profile distance axis --------------------------------------------------------------------------

struct DistCase {
    float dmax;
    double interval;
    float roundedMax;
    int ticks;
};

class ProfileDistance : public ::testing::TestWithParam<DistCase> {};

INSTANTIATE_TEST_SUITE_P(Table, ProfileDistance,
                         ::testing::Values(DistCase{0, 1, 4, 4}, DistCase{3.2f, 1, 4, 4},
                                           DistCase{5, 1, 5, 5}, DistCase{7, 1, 7, 7},
                                           DistCase{7.01f, 2, 8, 4}, DistCase{12, 2, 12, 6},
                                           DistCase{14, 2, 14, 7}, DistCase{14.5f, 5, 20, 4},
                                           DistCase{36, 10, 40, 4}, DistCase{141, 25, 150, 6},
                                           DistCase{176, 50, 200, 4}, DistCase{1400, 200, 1400, 7},
                                           // past the table: the series goes on so 4..7 intervals fit
                                           DistCase{1401, 500, 2000, 4}, DistCase{3600, 1000, 4000, 4},
                                           DistCase{7001, 2000, 8000, 4}),
                         [](const auto& k) { return CaseNameOf("longest", k.param.dmax); });

TEST_P(ProfileDistance, RoundsUpToFourToSevenIntervalsAndStartsAtZero) {
    const DistCase& c = GetParam();
    EXPECT_EQ(DistanceInterval(c.dmax), c.interval);
    const std::optional<Frame> f = FitProfile({2.5f, 500, c.dmax, 800}, kBox);
    ASSERT_TRUE(f);
    ViewState v;
    KeepProfileFrame(v, *f);
    const Extents& e = f->shown;
    EXPECT_FLOAT_EQ(e.Xmax, c.roundedMax);
    EXPECT_EQ(v.Dist_Ticks, c.ticks);
    // The axis starts at 0 whatever the smallest distance; 15 % of margin on its left.
    EXPECT_NEAR(e.Xmin, -0.15 * c.roundedMax, 1e-3 * c.roundedMax);
    EXPECT_NEAR(To_Profile_X(v, c.roundedMax), kBox.W, 0.5);
    EXPECT_NEAR(To_Profile_X(v, 0), kBox.W * 0.15 / 1.15, 0.5);
}

// The Big profile's axis ends at a round value just past the route: besides the main profile's
// intervals it has 2.5 miles and below a mile 0.5, 0.25, 0.2, 0.1, so a 2.5-mile route ends at 2.5
// rather than at 4.
TEST(BigProfileDistance, EndsAtARoundValueJustPastTheRoute) {
    const struct {
        float dmax;
        double interval;
        float roundedMax;
        int ticks;
    } cases[] = {{2.5f, 0.5, 2.5f, 5}, {2.6f, 0.5, 3, 6}, {3.2f, 0.5, 3.5f, 7}, {1.5f, 0.25, 1.5f, 6},
                 {1.2f, 0.2, 1.2f, 6}, {1.0f, 0.2, 1, 5}, {0.3f, 0.1, 0.4f, 4}, {0, 0.1, 0.4f, 4},
                 {3.6f, 1, 4, 4},      {7.01f, 2, 8, 4},  {14.66f, 2.5, 15, 6}, {18, 5, 20, 4},
                 {141, 25, 150, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dmax);
        EXPECT_EQ(FineDistanceInterval(c.dmax), c.interval);
        const std::optional<Frame> f = FitBigProfile({0, 500, c.dmax, 800}, kBox);
        ASSERT_TRUE(f);
        ViewState v;
        KeepBigProfileFrame(v, *f);
        const Extents& e = f->shown;
        EXPECT_FLOAT_EQ(e.Xmax, c.roundedMax);
        EXPECT_EQ(v.Dist_Ticks, c.ticks);
        EXPECT_GE(e.Xmax, c.dmax);
        EXPECT_NEAR(To_Big_Profile_X(v, c.roundedMax), kBox.W, 0.5);
    }
    // The main window's small profile keeps whole miles.
    const std::optional<Frame> f = FitProfile({0, 500, 2.5f, 800}, kBox);
    ASSERT_TRUE(f);
    EXPECT_FLOAT_EQ(f->shown.Xmax, 4);
}

// --- profile elevation axis -------------------------------------------------------------------------

struct ElevCase {
    const char* name;
    float emin, emax;
    float step, base, top;
};

class ProfileElevation : public ::testing::TestWithParam<ElevCase> {};

INSTANTIATE_TEST_SUITE_P(
    Table, ProfileElevation,
    ::testing::Values(ElevCase{"RoundsUpTo100", 200, 450, 100, 200, 500},
                      ElevCase{"NoBump", 950, 1290, 150, 900, 1350},
                      ElevCase{"BumpedOnce", 290, 580, 150, 150, 600},
                      // One step up (150 -> 200) still ends at 800: steps up again until covered.
                      ElevCase{"BumpedUntilCovered", 399, 849, 300, 300, 1200},
                      ElevCase{"Flat", 500, 500, 100, 500, 800},
                      // Ranges past 15000 ft keep rounding in the same series: 5500 -> 7000.
                      ElevCase{"BeyondTheTable", 1000, 17500, 7000, 0, 21000},
                      ElevCase{"BumpPast5000", 4999, 19999, 7000, 0, 21000}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_P(ProfileElevation, ThreeRoundedStepsAboveBaseAndOneBelow) {
    const ElevCase& c = GetParam();
    const std::optional<Frame> f = FitProfile({0, c.emin, 10, c.emax}, kBox);
    ASSERT_TRUE(f);
    ViewState v;
    KeepProfileFrame(v, *f);
    const Extents& e = f->shown;
    EXPECT_FLOAT_EQ(f->step, c.step);
    EXPECT_EQ(v.Elev_Ticks, 3);
    EXPECT_FLOAT_EQ(e.Ymax, c.top);
    // Before the margin the axis ran from base - step to top; the margin takes 15 % of that below.
    const double floor = c.base - c.step;
    EXPECT_NEAR(e.Ymin, floor - 0.15 * (c.top - floor), 1e-2);
    EXPECT_GE(e.Ymax, c.emax);
    EXPECT_LE(c.base, c.emin);
    EXPECT_NEAR(To_Profile_Y(v, c.top), 0, 0.5);
    EXPECT_NEAR(To_Profile_Y(v, e.Ymin), kBox.H, 0.5);
    EXPECT_FLOAT_EQ(v.Plot_Margin, 0.15f);
}

TEST(ProfileScaling, BigProfileUsesEightPercentAndItsOwnPair) {
    const std::optional<Frame> f = FitBigProfile({0, 200, 5, 450}, kBox);
    ASSERT_TRUE(f);
    ViewState v;
    KeepBigProfileFrame(v, *f);
    const Extents& e = f->shown;
    EXPECT_FLOAT_EQ(v.Plot_Margin, 0.08f);
    EXPECT_NEAR(e.Xmin, -0.08 * 5, 1e-4);
    EXPECT_NEAR(e.Ymin, 100 - 0.08 * 400, 1e-3);
    EXPECT_NEAR(To_Big_Profile_X(v, 5), kBox.W, 0.5);
    EXPECT_NEAR(To_Big_Profile_Y(v, 500), 0, 0.5);
    EXPECT_EQ(v.Profile_Xscale, 0);
    EXPECT_EQ(v.Dist_Ticks, 5);
}

TEST(ElevationSteps, SeriesAndNextStep) {
    const struct {
        double a, rounded, next;
    } cases[] = {{0, 100, 150},      {100, 100, 150},     {100.1, 150, 200},
                 {250, 300, 500},    {600, 700, 1000},    {1200, 1500, 2000},
                 {5000, 5000, 7000}, {5001, 7000, 10000}, {12000, 15000, 20000}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundElevationStep(c.a), c.rounded) << c.a;
        EXPECT_EQ(NextElevationStep(c.rounded), c.next) << c.a;
    }
}

TEST(ElevationSteps, MetricSeriesIsRoundInMetres) {
    const struct {
        double a, rounded, next;
    } cases[] = {{0, 30, 50},     {30, 30, 50},      {30.5, 50, 100},    {60, 100, 150},
                 {250, 300, 500}, {600, 1000, 1500}, {1200, 1500, 2000}, {4000, 5000, 10000}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundElevationStep(c.a, UnitSystem::Metric), c.rounded) << c.a;
        EXPECT_EQ(NextElevationStep(c.rounded, UnitSystem::Metric), c.next) << c.a;
    }
}

// In metric the profile's ticks fall on round km and its elevation steps on round metres, while the
// frame keeps drawing stored miles and feet: the last tick's stored distance lands on the box's right.
struct MetricProfileCase {
    const char* name;
    bool big;
    float miles, feetLo, feetHi;
    double kmStep;
    int ticks;
    double metreStep, metreTop;
};

class MetricProfile : public ::testing::TestWithParam<MetricProfileCase> {};

INSTANTIATE_TEST_SUITE_P(
    Table, MetricProfile,
    ::testing::Values(MetricProfileCase{"FifteenKmHilly", false, 9.3f, 300, 1200, 5, 4, 150, 450},
                      MetricProfileCase{"FiftyKmMountain", false, 31.0f, 0, 3280, 10, 5, 500, 1500},
                      MetricProfileCase{"FlatTwelveKm", false, 7.5f, 500, 520, 2, 7, 30, 240},
                      MetricProfileCase{"BigWindowTwelveKm", true, 7.5f, 500, 900, 2, 7, 50, 300}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_P(MetricProfile, TicksAndStepsAreRoundInTheShownUnits) {
    const MetricProfileCase& c = GetParam();
    const Extents e{0, c.feetLo, c.miles, c.feetHi};
    const std::optional<Frame> f =
        c.big ? FitBigProfile(e, kBox, UnitSystem::Metric) : FitProfile(e, kBox, UnitSystem::Metric);
    ASSERT_TRUE(f);
    const double dmax = f->shown.Xmax;
    EXPECT_EQ(f->distTicks, c.ticks);
    EXPECT_EQ(ShownScaleValue(UnitSystem::Metric, Measure::Distance, dmax / f->distTicks), c.kmStep);
    EXPECT_EQ(ShownScaleValue(UnitSystem::Metric, Measure::Height, f->step), c.metreStep);
    EXPECT_EQ(ShownScaleValue(UnitSystem::Metric, Measure::Height, f->shown.Ymax), c.metreTop);
    EXPECT_NEAR(f->pair.X(dmax), kBox.W, 0.5);
    EXPECT_NEAR(f->pair.Y(f->shown.Ymax), 0, 0.5);
}

}  // namespace
