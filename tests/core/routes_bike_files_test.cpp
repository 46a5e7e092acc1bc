/*
 * Tests turning a route traced over TinyRoads into bike files. These are a cue list (start,
 * landmarks passed, road changes with a turn, finish), per-point metres and feet, TCX course and
 * GPX route and track text, course times counted from a day number, and the choice of format by
 * extension. The fixture traces the listing {11, 12, 1001, 13, 14, 9999} into session.track.
 * RouteCues then reads that track, the roads and the trace result, and the text writers take the
 * track together with those cues. BikeFileText instead starts from a stored route chosen by number
 * and traces it again itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "common/session.h"
#include "routes/bike_files.h"
#include "routes/gpx_track.h"
#include "routes/route_cues.h"
#include "routes/tcx_course.h"
#include "routes/tracing.h"
#include "routes_fixture.h"

using routes_fixture::MakeRoute;
using routes_fixture::TinyRoads;

namespace {

// Overlapping hits count, because the search restarts one past each hit: "aa" in "aaa" counts 2.
size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A fixed day keeps the course times in the output the same on every run.
constexpr long kNewYear2001 = 11323;  // days from 1970-01-01

class BikeFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        session.roads = TinyRoads();
        trace = TraceRoutePoints(session.roads, session.track, {11, 12, 1001, 13, 14, 9999}, "MST001");
        // ASSERT in SetUp ends the test at this point if the listing fails to trace.
        ASSERT_TRUE(trace.traced) << trace.message;
    }
    Session session;
    TraceResult trace;
};

TEST_F(BikeFiles, CuesFollowTheListing) {
    const std::vector<RouteCue> cues = RouteCues(session.track, session.roads, trace);
    // Only four cues come from this listing: the start, the landmark passed, one road change with
    // its turn, and the finish, each with its track point and miles along the route.
    ASSERT_EQ(cues.size(), 4u);
    const struct {
        CueKind kind;
        int point;
        const char* text;
        double miles;
    } want[] = {{CueKind::Start, 1, "Start on MAIN STREET", 0},
                {CueKind::Landmark, 3, "Pass OLD MILL", 1.0},
                {CueKind::RoadChange, 6, "Straight onto HILL LANE", 3.0},
                {CueKind::Finish, 9, "Finish at FIVE CORNERS", 4.2}};
    for (size_t i = 0; i < cues.size(); ++i) {
        SCOPED_TRACE(want[i].text);
        EXPECT_EQ(cues[i].kind, want[i].kind);
        EXPECT_EQ(cues[i].point, want[i].point);
        EXPECT_EQ(cues[i].text, want[i].text);
        EXPECT_DOUBLE_EQ(cues[i].miles, want[i].miles);
    }
    TraceResult stopped = trace;
    // A trace that did not complete yields no cues, even with a filled track.
    stopped.traced = false;
    EXPECT_TRUE(RouteCues(session.track, session.roads, stopped).empty());
}

// A rider going north 100 m, then 100 m along `heading` degrees (clockwise from north), with a 10 m
// jog just before the junction that must not decide the turn.
TrackState turnTrack(double heading) {
    // degLat and degLon are degrees per metre north and east at latitude 40. X is written as 71
    // minus the east offset, so X grows westward. Index 0 is left unused, and points 3 and 4
    // coincide.
    TrackState t;
    const double degLat = 1 / 110574.0, degLon = 1 / (111320.0 * std::cos(40 * 3.14159265358979 / 180));
    auto put = [&](int k, double east, double north) {
        t.P[static_cast<size_t>(k)].X = static_cast<float>(71 - east * degLon);
        t.P[static_cast<size_t>(k)].Y = static_cast<float>(40 + north * degLat);
    };
    put(1, 0, -100);
    put(2, 8, -10);
    put(3, 0, 0);
    put(4, 0, 0);  // the junction repeats the turn point
    const double r = heading * 3.14159265358979 / 180;
    put(5, 100 * std::sin(r), 100 * std::cos(r));
    t.Track_Npts = 5;
    return t;
}

// Positive changes are right turns. In these cases, up to 20 degrees either way is straight, 35 or
// 60 is slight, 90 and 150 are full turns, and 151 or more is a U-turn; NaN counts as straight.
// The letter form folds slight turns into R and L.
TEST(RouteCueTurns, BearingChangeNamesTheDirection) {
    const struct {
        double change;
        CueTurn turn;
        char letter;
    } cases[] = {{0, CueTurn::Straight, 'S'},     {-20, CueTurn::Straight, 'S'},
                 {35, CueTurn::SlightRight, 'R'}, {-60, CueTurn::SlightLeft, 'L'},
                 {90, CueTurn::Right, 'R'},       {-150, CueTurn::Left, 'L'},
                 {151, CueTurn::UTurn, 'U'},      {-179, CueTurn::UTurn, 'U'},
                 {180, CueTurn::UTurn, 'U'},      {std::nan(""), CueTurn::Straight, 'S'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        EXPECT_EQ(TurnOf(c.change), c.turn);
        EXPECT_EQ(TurnLetter(c.turn), c.letter);
    }
    EXPECT_STREQ(TurnWords(CueTurn::SlightLeft), "Slight left");
    EXPECT_STREQ(TurnWords(CueTurn::UTurn), "U-turn");
}

// The rider comes in heading north, so the change at the junction (point 3) should equal the
// outgoing heading to within a degree, left or right.
TEST(RouteCueTurns, BearingChangeDecidesTheTurn) {
    const struct {
        double heading, change;
    } cases[] = {{90, 90}, {-90, -90}, {20, 20}, {160, 160}, {-150, -150}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        EXPECT_NEAR(BearingChange(turnTrack(c.heading), 3), c.change, 1.0);
    }
    EXPECT_TRUE(std::isnan(BearingChange(turnTrack(90), 5)));  // nothing after the last point
}

// Out along MAIN STREET past OLD MILL, onto HILL LANE and at once back onto MAIN STREET, past OLD MILL
// again, to RIVER ROAD: the turnaround is one U-turn cue at HILL LANE, where the rider turns (not "onto"
// MAIN STREET, which he is on already), and the landmark passed without being listed is a cue both ways.
TEST_F(BikeFiles, OutAndBackTurnsOnceAndPassesItsLandmarks) {
    trace = TraceRoutePoints(session.roads, session.track, {11, 12, 13, 11, 12, 9999}, "MST002");
    ASSERT_TRUE(trace.traced) << trace.message;
    const std::vector<RouteCue> cues = RouteCues(session.track, session.roads, trace);
    std::vector<std::string> texts;
    for (const RouteCue& cue : cues) texts.push_back(cue.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Start on MAIN STREET", "Pass OLD MILL", "U-turn at HILL LANE",
                                               "Pass OLD MILL", "Finish at RIVER ROAD"}));
    ASSERT_EQ(cues.size(), 5u);
    EXPECT_EQ(cues[2].turn, CueTurn::UTurn);
    // Miles and climbing as the listing counts them: the 80 ft rise beyond the mill on the way out, 20 ft
    // back up to it on the way home.
    const double miles[] = {0, 1, 3, 5}, climbs[] = {0, 0, 80, 100};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(cues[i].miles, miles[i]) << i;
        EXPECT_DOUBLE_EQ(cues[i].climbFeet, climbs[i]) << i;
    }
    // Cue points strictly increase, so the second "Pass OLD MILL" lies on the way home.
    for (size_t i = 1; i < cues.size(); ++i) EXPECT_GT(cues[i].point, cues[i - 1].point);
    // The U-turn goes into the TCX as a Generic point with the cue text as notes, never as a Right
    // turn.
    const std::string tcx = TcxCourseText(session.track, cues, "MST002", 10, kNewYear2001);
    EXPECT_EQ(count(tcx, "<PointType>Generic</PointType><Notes>U-turn at HILL LANE</Notes>"), 1u);
    EXPECT_EQ(count(tcx, "<PointType>Right</PointType>"), 0u);
}

TEST_F(BikeFiles, EveryTrackPointHasAnElevationAlongTheProfile) {
    // TrackFeet keeps each elevation above 0 and fills each 0 by distance between its neighbours.
    // Point 2 gets 150 plus (120 − 150) times m[2]/m[3], its share of the way, since m[1] is 0.
    const std::vector<double> metres = TrackMetres(session.track);
    const std::vector<double> feet = TrackFeet(session.track, metres);
    ASSERT_EQ(feet.size(), metres.size());
    const auto& P = session.track.P;
    EXPECT_EQ(P[2].Elev, 0);  // a shape point between the surveyed 150 ft and 120 ft
    EXPECT_NEAR(feet[2], 150 + (120 - 150) * metres[2] / metres[3], 1e-9);
    EXPECT_GT(feet[2], 120);
    EXPECT_LT(feet[2], 150);
    for (size_t k = 1; k < feet.size(); ++k)
        EXPECT_DOUBLE_EQ(feet[k], P[k].Elev > 0 ? P[k].Elev : feet[k]) << k;
    const std::string gpx = RouteGpxText(session.track, {}, "MST001", "Loop");
    const std::string tcx = TcxCourseText(session.track, {}, "MST001", 10, kNewYear2001);
    EXPECT_EQ(count(gpx, "<ele>"), count(gpx, "<trkpt "));
    EXPECT_EQ(count(tcx, "<AltitudeMeters>"), count(tcx, "<Trackpoint>"));
    // A track without a surveyed elevation claims none.
    TrackState flat = session.track;
    for (int k = 1; k <= flat.Track_Npts; ++k) flat.P[static_cast<size_t>(k)].Elev = 0;
    // With no surveyed point there is nothing to fill from, so TrackFeet is empty and the GPX
    // writes no <ele>.
    EXPECT_TRUE(TrackFeet(flat, TrackMetres(flat)).empty());
    EXPECT_EQ(RouteGpxText(flat, {}, "MST001", "Loop").find("<ele>"), std::string::npos);
}

TEST_F(BikeFiles, TrackMetresShareOutDistanceOverShapePoints) {
    const std::vector<double> m = TrackMetres(session.track);
    // Eleven values for the ten track points: index 0 is unused and m[1] starts at 0.
    ASSERT_EQ(m.size(), 11u);
    EXPECT_DOUBLE_EQ(m[1], 0);
    EXPECT_NEAR(m[3], 1609.344, 0.01);  // the route's own mile, not the drawn length
    EXPECT_GT(m[2], 0);                 // the shape point between gets a share of it
    EXPECT_LT(m[2], m[3]);
    EXPECT_NEAR(m[9], 4.2 * 1609.344, 0.01);
    for (size_t k = 2; k < m.size(); ++k) EXPECT_GE(m[k], m[k - 1]) << k;
}

// Times start at 08:00 UTC on the given day. The fraction of 3661.4 s does not show, and a
// negative offset stays at the start; 58 days and 16 hours after 08:00 on 1 January reach midnight
// on 1 March.
TEST(CourseTime, CountsFromEightOnTheGivenDay) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "2001-01-01T08:00:00Z"},
                 {3661.4, "2001-01-01T09:01:01Z"},
                 {16 * 3600, "2001-01-02T00:00:00Z"},
                 {58 * 86400.0 + 16 * 3600, "2001-03-01T00:00:00Z"},  // 2001 has no 29 February
                 {365 * 86400.0, "2002-01-01T08:00:00Z"},
                 {-5, "2001-01-01T08:00:00Z"}};
    for (const auto& c : cases) EXPECT_EQ(CourseTime(c.seconds, kNewYear2001), c.text) << c.seconds;
}

// CourseDay takes only YYYY-MM-DD with a two-digit month and day, for a real date from 1970 on:
// 2000 and 2024 have a 29 February, while 2023 and 2100 do not. Each good date reads back through
// CourseTime at 08:00.
TEST(CourseTime, DatesGivenAsTextReadBackAndNonsenseIsRefused) {
    for (const char* date :
         {"1970-01-01", "2000-02-29", "2001-01-01", "2024-02-29", "2026-12-14", "2100-03-01"}) {
        const std::optional<long> day = CourseDay(date);
        ASSERT_TRUE(day) << date;
        EXPECT_EQ(CourseTime(0, *day), std::string(date) + "T08:00:00Z");
    }
    EXPECT_EQ(CourseDay("2001-01-01"), kNewYear2001);
    for (const char* bad : {"", "2023-02-29", "2100-02-29", "1969-12-31", "2026-13-01", "2026-04-31",
                            "2026-1-01", "2026-01-01x", "26-01-2026", "2026/01/01"})
        EXPECT_FALSE(CourseDay(bad)) << bad;
    // CourseToday reads the clock, so it is only bounded from below.
    EXPECT_GT(CourseToday(), *CourseDay("2025-01-01"));  // not a fixed day long past
}

TEST_F(BikeFiles, TcxCourseCarriesCuesTimesAndShortNames) {
    // The Latin-1 name must come out as UTF-8 with & escaped. <Name> is cut after ten characters,
    // not ten bytes, while the cue notes keep the whole name.
    session.roads.Road[13].Name = "Caf\xe9 & Ch\xe2teau Lane     ";  // Latin-1 bytes from an old file
    trace = TraceRoutePoints(session.roads, session.track, {11, 12, 1001, 13, 14, 9999}, "MST001");
    const std::string tcx = TcxCourseText(session.track, RouteCues(session.track, session.roads, trace),
                                          "MST001", 10, kNewYear2001);
    EXPECT_EQ(count(tcx, "<Trackpoint>"), 10u);
    EXPECT_EQ(count(tcx, "<CoursePoint>"), 4u);
    EXPECT_NE(tcx.find("<Name>Caf\xc3\xa9 &amp; Ch\xc3\xa2</Name>"), std::string::npos);  // ten characters
    EXPECT_NE(
        tcx.find("<PointType>Straight</PointType><Notes>Straight onto Caf\xc3\xa9 &amp; Ch\xc3\xa2teau Lane"),
        std::string::npos);
    // 4.2 miles at 10 mph: 25 min 12 s.
    EXPECT_NE(tcx.find("<TotalTimeSeconds>1512</TotalTimeSeconds>"), std::string::npos);
    // The last point's time is the start plus the 1512 s total.
    EXPECT_NE(tcx.find("<Time>2001-01-01T08:25:12Z</Time>"), std::string::npos);
    // A speed the pace cannot give still moves on.
    EXPECT_EQ(TcxCourseText(session.track, {}, "", -4, kNewYear2001).find("<TotalTimeSeconds>0<"),
              std::string::npos);
}

TEST_F(BikeFiles, GpxRouteComesBeforeTheTrack) {
    const std::string gpx =
        RouteGpxText(session.track, RouteCues(session.track, session.roads, trace), "MST001", "Loop");
    // The GPX puts a route with one rtept per cue ahead of the track. Each rtept gives lat and lon
    // to four places, an elevation, the cue text as its name, and a desc with miles and feet
    // climbed.
    const size_t rte = gpx.find("<rte>"), trk = gpx.find("<trk>");
    ASSERT_NE(rte, std::string::npos);
    EXPECT_LT(rte, trk);
    EXPECT_EQ(count(gpx, "<rtept "), 4u);
    EXPECT_NE(gpx.find("<rtept lat=\"42.1100\" lon=\"-71.1200\"><ele>36.6</ele><name>Pass OLD MILL</name>"
                       "<desc>Pass OLD MILL at 1.00 mi, 0 ft climbed</desc></rtept>"),
              std::string::npos);
    EXPECT_EQ(TrackGpxText(session.track, "MST001", "Loop").find("<rte>"), std::string::npos);
}

// Only a .tcx ending on the last path part, in any case, gives TCX; anything else is GPX. On save,
// a path without .gpx or .tcx gains .gpx, even after another extension.
TEST(BikeFileNames, ExtensionChoosesTheFormat) {
    const struct {
        const char* path;
        BikeFormat format;
        const char* saved;
    } cases[] = {{"/a/ride.tcx", BikeFormat::Tcx, "/a/ride.tcx"},
                 {"/a/ride.TCX", BikeFormat::Tcx, "/a/ride.TCX"},
                 {"/a/ride.gpx", BikeFormat::Gpx, "/a/ride.gpx"},
                 {"/a/ride", BikeFormat::Gpx, "/a/ride.gpx"},
                 {"/a.tcx/ride", BikeFormat::Gpx, "/a.tcx/ride.gpx"},
                 {"/a/ride.txt", BikeFormat::Gpx, "/a/ride.txt.gpx"}};
    for (const auto& c : cases) {
        EXPECT_EQ(BikeFormatOf(c.path), c.format) << c.path;
        EXPECT_EQ(WithBikeExtension(c.path), c.saved) << c.path;
    }
}

// Routes are chosen by 1-based number: route 1 traces and gives four course points, route 2 fails
// with a problem naming BAD001, and number 3 lies past the end and fails.
TEST_F(BikeFiles, StoredRouteIsTracedAfresh) {
    session.routes.Routes.push_back(MakeRoute("MST001", 4.2f, 300, {11, 12, 1001, 13, 14, 9999}, "Loop"));
    session.routes.Routes.push_back(MakeRoute("BAD001", 1, 1, {11, 12, 77, 9999}));
    const auto tcx = BikeFileText(session.roads, session.routes, 1, BikeFormat::Tcx, 13, kNewYear2001);
    ASSERT_TRUE(tcx.ok());
    EXPECT_EQ(count(tcx.value(), "<CoursePoint>"), 4u);
    const auto bad = BikeFileText(session.roads, session.routes, 2, BikeFormat::Gpx, 13, kNewYear2001);
    ASSERT_FALSE(bad.ok());
    EXPECT_NE(bad.problem().text.find("BAD001"), std::string::npos);
    EXPECT_FALSE(BikeFileText(session.roads, session.routes, 3, BikeFormat::Gpx, 13, kNewYear2001).ok());
}

}  // namespace
