#include <gtest/gtest.h>

#include <cmath>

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

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class BikeFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        session.roads = TinyRoads();
        trace = TraceRoutePoints(session.roads, session.track, {11, 12, 1001, 13, 14, 9999}, "MST001");
        ASSERT_TRUE(trace.traced) << trace.message;
    }
    Session session;
    TraceResult trace;
};

TEST_F(BikeFiles, CuesFollowTheListing) {
    const std::vector<RouteCue> cues = RouteCues(session.track, trace);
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
    stopped.traced = false;
    EXPECT_TRUE(RouteCues(session.track, stopped).empty());
}

// A rider going north 100 m, then 100 m along `heading` degrees (clockwise from north), with a 10 m
// jog just before the junction that must not decide the turn.
TrackState turnTrack(double heading) {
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

TEST_F(BikeFiles, TrackMetresShareOutDistanceOverShapePoints) {
    const std::vector<double> m = TrackMetres(session.track);
    ASSERT_EQ(m.size(), 11u);
    EXPECT_DOUBLE_EQ(m[1], 0);
    EXPECT_NEAR(m[3], 1609.344, 0.01);  // the route's own mile, not the drawn length
    EXPECT_GT(m[2], 0);                 // the shape point between gets a share of it
    EXPECT_LT(m[2], m[3]);
    EXPECT_NEAR(m[9], 4.2 * 1609.344, 0.01);
    for (size_t k = 2; k < m.size(); ++k) EXPECT_GE(m[k], m[k - 1]) << k;
}

TEST(CourseTime, CountsFromEightOnNewYearsDay2001) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "2001-01-01T08:00:00Z"},
                 {3661.4, "2001-01-01T09:01:01Z"},
                 {16 * 3600, "2001-01-02T00:00:00Z"},
                 {58 * 86400.0 + 16 * 3600, "2001-03-01T00:00:00Z"},  // 2001 has no 29 February
                 {365 * 86400.0, "2002-01-01T08:00:00Z"},
                 {-5, "2001-01-01T08:00:00Z"}};
    for (const auto& c : cases) EXPECT_EQ(CourseTime(c.seconds), c.text) << c.seconds;
}

TEST_F(BikeFiles, TcxCourseCarriesCuesTimesAndShortNames) {
    session.roads.Road[13].Name = "Caf\xe9 & Ch\xe2teau Lane     ";  // Latin-1 bytes from an old file
    trace = TraceRoutePoints(session.roads, session.track, {11, 12, 1001, 13, 14, 9999}, "MST001");
    const std::string tcx = TcxCourseText(session.track, RouteCues(session.track, trace), "MST001", 10);
    EXPECT_EQ(count(tcx, "<Trackpoint>"), 10u);
    EXPECT_EQ(count(tcx, "<CoursePoint>"), 4u);
    EXPECT_NE(tcx.find("<Name>Caf\xc3\xa9 &amp; Ch\xc3\xa2</Name>"), std::string::npos);  // ten characters
    EXPECT_NE(
        tcx.find("<PointType>Straight</PointType><Notes>Straight onto Caf\xc3\xa9 &amp; Ch\xc3\xa2teau Lane"),
        std::string::npos);
    // 4.2 miles at 10 mph: 25 min 12 s.
    EXPECT_NE(tcx.find("<TotalTimeSeconds>1512</TotalTimeSeconds>"), std::string::npos);
    EXPECT_NE(tcx.find("<Time>2001-01-01T08:25:12Z</Time>"), std::string::npos);
    // A speed the pace cannot give still moves on.
    EXPECT_EQ(TcxCourseText(session.track, {}, "", -4).find("<TotalTimeSeconds>0<"), std::string::npos);
}

TEST_F(BikeFiles, GpxRouteComesBeforeTheTrack) {
    const std::string gpx = RouteGpxText(session.track, RouteCues(session.track, trace), "MST001", "Loop");
    const size_t rte = gpx.find("<rte>"), trk = gpx.find("<trk>");
    ASSERT_NE(rte, std::string::npos);
    EXPECT_LT(rte, trk);
    EXPECT_EQ(count(gpx, "<rtept "), 4u);
    EXPECT_NE(gpx.find("<rtept lat=\"42.1100\" lon=\"-71.1200\"><ele>36.6</ele><name>Pass OLD MILL</name>"
                       "<desc>Pass OLD MILL at 1.00 mi, 0 ft climbed</desc></rtept>"),
              std::string::npos);
    EXPECT_EQ(TrackGpxText(session.track, "MST001", "Loop").find("<rte>"), std::string::npos);
}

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

TEST_F(BikeFiles, StoredRouteIsTracedAfresh) {
    session.routes.Routes.push_back(MakeRoute("MST001", 4.2f, 300, {11, 12, 1001, 13, 14, 9999}, "Loop"));
    session.routes.Routes.push_back(MakeRoute("BAD001", 1, 1, {11, 12, 77, 9999}));
    const BikeFile tcx = BikeFileText(session.roads, session.routes, 1, BikeFormat::Tcx, 13);
    ASSERT_TRUE(tcx.ok);
    EXPECT_EQ(count(tcx.text, "<CoursePoint>"), 4u);
    const BikeFile bad = BikeFileText(session.roads, session.routes, 2, BikeFormat::Gpx, 13);
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.message.find("BAD001"), std::string::npos);
    EXPECT_FALSE(BikeFileText(session.roads, session.routes, 3, BikeFormat::Gpx, 13).ok);
}

}  // namespace
