// Stretch statistics: distance, climbing and grades of a marked part of the route, against the track.
#include <gtest/gtest.h>

#include "views/stretch_stats.h"

namespace {

// Flat for a mile, 5 % up for a mile, a 10 % wall of 0.1 mile, flat, then 5 % down; a shape point
// without elevation (distance 0, as tracing leaves such points) sits inside the climb.
TrackState HillTrack() {
    TrackState t;
    const struct {
        float miles, feet;
    } pts[] = {{0, 100}, {1, 100}, {1.5f, 232}, {0, 0}, {2, 364}, {2.1f, 416.8f}, {3, 416.8f}, {4, 152.8f}};
    int k = 0;
    for (const auto& p : pts) {
        ++k;
        t.P[static_cast<size_t>(k)].Cum_Dist = p.miles;
        t.P[static_cast<size_t>(k)].Elev = p.feet;
    }
    t.Track_Npts = k;
    return t;
}

TEST(StretchStatistics, TableOfStretchesAgainstTheTrack) {
    const TrackState track = HillTrack();
    struct Case {
        const char* what;
        double from, to;
        double miles, climb, average, steepest;
    };
    const Case cases[] = {
        {"whole route", 0, 4, 4, 316.8, 0.25, 10},
        {"dragged right to left", 2, 1, 1, 264, 5, 5},
        {"from the flat into the wall", 1.5, 2.05, 0.55, 158.4, 158.4 / 2904 * 100, 39.6 / 528 * 100},
        {"descent only: its steepest descent", 3, 4, 1, 0, -5, -5},
        {"flat then down", 2.5, 3.5, 1, 0, -2.5, -5},
        {"past both ends, cut to the route", -1, 10, 4, 316.8, 0.25, 10},
        {"shorter than 0.1 mile: its own grade", 2.02, 2.06, 0.04, 21.12, 10, 10},
        {"over the top of the wall", 2.05, 2.15, 0.1, 26.4, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = StretchStatistics(track, c.from, c.to);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->miles, c.miles, 1e-4);
        EXPECT_NEAR(s->climbFeet, c.climb, 0.01);
        EXPECT_NEAR(s->averageGrade, c.average, 0.01);
        EXPECT_NEAR(s->steepestGrade, c.steepest, 0.01);
        EXPECT_LE(s->fromMiles, s->toMiles);
    }
}

TEST(StretchStatistics, NoStretchWithoutLengthOrProfile) {
    const TrackState track = HillTrack();
    EXPECT_FALSE(StretchStatistics(track, 2, 2));
    EXPECT_FALSE(StretchStatistics(track, 5, 6));  // both beyond the end: cut to nothing
    TrackState flat;
    flat.Track_Npts = 3;
    flat.P[1].Cum_Dist = 0;
    flat.P[2].Cum_Dist = 1;
    flat.P[2].Elev = 300;  // one point with an elevation is no profile
    flat.P[3].Cum_Dist = 2;
    EXPECT_FALSE(StretchStatistics(flat, 0, 2));
}

TEST(StretchStatistics, LinesShownBesideTheStretch) {
    const auto s = StretchStatistics(HillTrack(), 1.5, 2.05);
    ASSERT_TRUE(s);
    EXPECT_EQ(StretchLines(*s, "", UnitSystem::Imperial),
              (std::vector<std::string>{"Stretch 1.50 to 2.05 miles", "0.55 miles, 158 ft of climbing",
                                        "average grade 5.5 %, steepest 7.5 % over 0.1 mile"}));
    EXPECT_EQ(StretchLines(*s, "riding time 00:03 at MB", UnitSystem::Imperial).back(),
              "riding time 00:03 at MB");
}

}  // namespace
