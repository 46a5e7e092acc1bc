/*
 * Checks the digit-pattern formatter and the Big readout. The readout maps a press back through a
 * view's scale pair, takes the nearest track point with nonzero elevation, and reports that
 * point's distance and the climb up to it. Each readout test builds a fresh five-point fixture, so
 * no case sees another's changes.
 */
#include <gtest/gtest.h>

#include "views/big_readout.h"
#include "views/number_pattern.h"

namespace {

// The cases pin the rounding: 0.125 gives 0.13, 1234.5 gives 1235., and -0.001 shows as 0.00 with
// no minus sign.
TEST(FormatPattern, DigitPatternsOfTheViews) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {12, "######0.", "12."},
        {0, "######0.", "0."},
        {1500, "#####0.", "1500."},
        {12345678, "#####0.", "12345678."},  // more digits than places: all of them, no separator
        {-100, "#####0.", "-100."},
        {12.345, "###0.00", "12.35"},
        {0.5, "###0.00", "0.50"},
        {1234.5, "####0.", "1235."},
        {0.125, "###0.00", "0.13"},
        {-0.001, "###0.00", "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text) << c.value;
}

// Points across the Big profile: a pair that puts mile d at x = 1000 d and elevation e at y = -e.
struct ReadoutFixture {
    TrackState track;
    ViewState v;
    ReadoutFixture() {
        const float dist[] = {0, 1, 1.5f, 2, 3};
        const float elev[] = {500, 700, 0, 600, 900};  // point 3 has no elevation
        // Points are filled from index 1, matching Track_Npts = 5; X runs 76..80 at a fixed Y of
        // 40 for the plan test.
        for (int k = 1; k <= 5; ++k) {
            track.P[static_cast<size_t>(k)].Cum_Dist = dist[k - 1];
            track.P[static_cast<size_t>(k)].Elev = elev[k - 1];
            track.P[static_cast<size_t>(k)].X = 75 + k;
            track.P[static_cast<size_t>(k)].Y = 40;
        }
        track.Track_Npts = 5;
        track.Track_Climb = 12345;  // whatever tracing left
        v.Big_Profile_Xscale = 1000;
        v.Big_Profile_Yscale = -1;
        v.Big_Profile_Yoffset = -1000;  // y = 1000 - e
    }
};

// The climb adds only rises between points with elevation. For point 5, 500 to 700 adds 200 and
// point 3 is skipped. Then 700 to 600 adds nothing and 600 to 900 adds 300, giving 500 ft.
TEST(BigReadout, NearestPointWithElevationAndTheClimbUpToIt) {
    const struct {
        double x, y;
        int point;
        const char* text;
    } cases[] = {
        {0, 500, 1, "0.00 miles, 0. ft"},
        {1000, 300, 2, "1.00 miles, 200. ft"},
        {1500, 300, 2, "1.00 miles, 200. ft"},  // point 3 has no elevation and cannot be chosen
        {2900, 100, 5, "3.00 miles, 500. ft"},
        {90000, 50000, 5, "3.00 miles, 500. ft"},  // far outside the route: still the nearest point
    };
    for (const auto& c : cases) {
        ReadoutFixture f;
        auto r =
            Big_Readout(f.track, f.v, BigView::Profile, c.x, c.y, {100000, 3000, 240}, UnitSystem::Imperial);
        ASSERT_TRUE(r) << c.x;
        EXPECT_EQ(r->point, c.point) << c.x;
        EXPECT_EQ(r->text, c.text) << c.x;
        // Reading the route leaves its traced climbing as it was.
        EXPECT_FLOAT_EQ(f.track.Track_Climb, 12345) << c.x;
    }
}

TEST(BigReadout, PlanUsesTheBigPlanPair) {
    ReadoutFixture f;
    f.v.Big_Plan_Xscale = -100;
    f.v.Big_Plan_Xoffset = -8000;  // x = 8000 - 100 X
    f.v.Big_Plan_Yscale = -100;
    f.v.Big_Plan_Yoffset = -5000;
    auto r = Big_Readout(f.track, f.v, BigView::Plan, 8000 - 100 * 79, 5000 - 100 * 40, {100000, 3000, 240},
                         UnitSystem::Imperial);
    ASSERT_TRUE(r);
    // Point 4 sits at X 79, Y 40; its climb is only the 200 ft rise to point 2, since the drop to
    // 600 adds nothing.
    EXPECT_EQ(r->point, 4);
    EXPECT_FLOAT_EQ(r->climb, 200);
}

TEST(BigReadout, BoxGoesAboveThePressAndStaysInsideOnTheRight) {
    ReadoutFixture f;
    auto inside =
        Big_Readout(f.track, f.v, BigView::Profile, 1000, 300, {10000, 3000, 240}, UnitSystem::Imperial);
    ASSERT_TRUE(inside);
    // Pressed at (1000, 300): the box's left edge is the press, and its top is 240 above it.
    EXPECT_EQ(inside->left, 1000);
    EXPECT_EQ(inside->top, 300 - 240);
    auto nearEdge =
        Big_Readout(f.track, f.v, BigView::Profile, 9000, 300, {10000, 3000, 240}, UnitSystem::Imperial);
    ASSERT_TRUE(nearEdge);
    // At x 9000 the box would pass the right edge of 10000, so its left is pulled back to 10000 -
    // 3000.
    EXPECT_EQ(nearEdge->left, 10000 - 3000);
}

TEST(BigReadout, NoPointWithElevationGivesNoReadout) {
    ReadoutFixture f;
    for (int k = 1; k <= 5; ++k) f.track.P[static_cast<size_t>(k)].Elev = 0;
    EXPECT_FALSE(Big_Readout(f.track, f.v, BigView::Profile, 0, 0, {10000, 3000, 240}, UnitSystem::Imperial));
    // With no points at all, the answer is also empty.
    f.track.Track_Npts = 0;
    EXPECT_FALSE(Big_Readout(f.track, f.v, BigView::Profile, 0, 0, {10000, 3000, 240}, UnitSystem::Imperial));
}

}  // namespace
