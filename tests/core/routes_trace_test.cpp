/*
 * Checks tracing a route's entry list along the roads into the session's track and a printed
 * listing. A trace begins at the start crossing and walks to each entry in turn. It fills the
 * track points P[1..Track_Count] with road, point, position, running distance and elevation, and
 * returns listing lines with miles and climbing texts, or a message naming route, road and
 * crossing when the list no longer fits the roads. Further tests trace stored and listed routes,
 * store an edited title, pick a listing line and drive the RouteWalker directly. Each test loads
 * TinyRoads afresh, and every trace rewrites the shared track.
 */
#include <gtest/gtest.h>

#include "case_names.h"
#include "common/session.h"
#include "routes/route_list.h"
#include "routes/route_walker.h"
#include "routes/tracing.h"
#include "routes_fixture.h"

using routes_fixture::MakeRoute;
using routes_fixture::TinyRoads;

namespace {

// One expected track point: road and point index, X position, running distance and elevation.
struct PointWant {
    int road, pt;
    float x, cum, elev;
};

// The track is indexed from 1, and after a trace Track_Npts must equal Track_Count.
void expectTrack(const TrackState& track, const std::vector<PointWant>& want) {
    ASSERT_EQ(track.Track_Count, static_cast<int>(want.size()));
    EXPECT_EQ(track.Track_Npts, track.Track_Count);
    for (size_t i = 0; i < want.size(); ++i) {
        const TrackPoint& p = track.P[i + 1];
        SCOPED_TRACE("track point " + std::to_string(i + 1));
        EXPECT_EQ(p.Road, want[i].road);
        EXPECT_EQ(p.Pt, want[i].pt);
        EXPECT_FLOAT_EQ(p.X, want[i].x);
        EXPECT_NEAR(p.Cum_Dist, want[i].cum, 1e-5);
        EXPECT_FLOAT_EQ(p.Elev, want[i].elev);
    }
}

class Trace : public ::testing::Test {
  protected:
    void SetUp() override { session.roads = TinyRoads(); }
    // The number defaults to MST001 and appears in the first listing line and in every failure
    // message.
    TraceResult trace(std::vector<int16_t> pts, const std::string& number = "MST001") {
        return TraceRoutePoints(session.roads, session.track, pts, number);
    }
    Session session;
};

}  // namespace

TEST_F(Trace, LandmarkThenTurnThenNamedCrossing) {
    // Start where Main Street crosses River Road, pass the landmark, turn onto Hill Lane and
    // finish at Five Corners.
    const TraceResult r = trace({11, 12, 1001, 13, 14, 9999});
    ASSERT_TRUE(r.traced) << r.message;
    const std::vector<std::string> lines = {
        "Route number MST001",
        "Start at MAIN STREET              ",
        "     and RIVER ROAD               ",
        " ",
        "  Dist  Climb   Road #-Name    ",
        "  0.00      0.  0-MAIN STREET              ",
        "  1.00      0.  0-OLD MILL                 ",  // a landmark leaves the road counter alone
        "  3.00     80.  1-HILL LANE                ",
        "  4.20    300.  1-FIVE CORNERS             ",
    };
    EXPECT_EQ(r.lines, lines);
    // The shape point (11/3) carries no distance; the junction starting each walk is repeated, and the
    // final point, never left, keeps road and point 0.
    expectTrack(session.track, {{11, 2, 71.11f, 0, 150},
                                {11, 3, 71.115f, 0, 0},
                                {11, 4, 71.12f, 1.0f, 120},
                                {11, 4, 71.12f, 1.0f, 120},
                                {11, 5, 71.13f, 2.0f, 200},
                                {11, 6, 71.14f, 3.0f, 180},
                                {13, 1, 71.14f, 3.0f, 180},
                                {13, 2, 71.15f, 3.8f, 400},
                                {13, 3, 71.16f, 4.2f, 350},
                                {0, 0, 71.16f, 4.2f, 350}});
    // Rises from 120 to 200 (80) and from 180 to 400 (220) make 300; falls add nothing, and the
    // shape point's 0 elevation adds no rise to 120.
    EXPECT_FLOAT_EQ(session.track.Track_Climb, 300);
    EXPECT_EQ(r.milesText, "  4.20");
    EXPECT_EQ(r.climbingText, "   300.");
    // The trace leaves the walk's state at its last leg: on Hill Lane at point 3, heading for road
    // 14.
    EXPECT_EQ(session.track.Cur_Road, 13);
    EXPECT_EQ(session.track.Next_Road, 14);
    EXPECT_EQ(session.track.Cur_Pt, 3);
}

TEST_F(Trace, SecondCrossingOnBothRoadsAndBackwardWalk) {
    // -11 asks for Main Street's second crossing with River Road.
    const TraceResult r = trace({12, 11, -11, 1001, 9999}, "RVR002");
    ASSERT_TRUE(r.traced) << r.message;
    EXPECT_EQ(r.lines[2], "     and MAIN STREET              ");
    EXPECT_EQ(r.lines[6], "  3.00    150.  1-MAIN STREET              ");
    // Joined at MAIN STREET's second crossing with RIVER ROAD (point 5), then ridden back to point 4:
    // the distance still grows.
    EXPECT_EQ(r.lines[7], "  4.00    150.  1-OLD MILL                 ");
    // The walk runs River Road from point 1 to 4, joins Main Street at point 5 and rides back to
    // point 4.
    expectTrack(session.track, {{12, 1, 71.11f, 0, 150},
                                {12, 2, 71.1125f, 0, 0},  // grid point: position only
                                {12, 3, 71.12f, 1.5f, 300},
                                {12, 4, 71.13f, 3.0f, 200},
                                {11, 5, 71.13f, 3.0f, 200},
                                {11, 4, 71.12f, 4.0f, 120},
                                {0, 0, 71.12f, 4.0f, 120}});
    EXPECT_EQ(session.track.Cur_Road, 11);
    EXPECT_EQ(session.track.Next_Road, 1001);
    EXPECT_EQ(session.track.Cur_Pt, 4);
}

TEST_F(Trace, ExitAtTheJunctionItselfAppendsNothing) {
    // The exit is the junction the walk began at, so only the start point and the closing point
    // are stored.
    const TraceResult r = trace({12, 11, 11, 9999});
    ASSERT_TRUE(r.traced);
    EXPECT_EQ(r.lines.back(), "  0.00      0.  1-MAIN STREET              ");
    expectTrack(session.track, {{12, 1, 71.11f, 0, 150}, {0, 0, 71.11f, 0, 150}});
}

TEST_F(Trace, StartOnlyGivesOnePointAndTheHead) {
    // Five heading lines and the one start line make six, with zero distance and climbing.
    const TraceResult r = trace({11, 12, 9999});
    ASSERT_TRUE(r.traced);
    EXPECT_EQ(r.lines.size(), 6u);
    EXPECT_EQ(session.track.Track_Npts, 1);
    EXPECT_EQ(r.milesText, "  0.00");
    EXPECT_EQ(r.climbingText, "     0.");
}

TEST_F(Trace, ASecondTraceClearsTheLongerFirst) {
    trace({11, 12, 1001, 13, 14, 9999});
    trace({11, 12, 9999});
    // The shorter trace must zero every slot the longer one used beyond its single point.
    ASSERT_EQ(session.track.Track_Npts, 1);
    for (int k = 2; k <= 10; ++k) {
        const TrackPoint& p = session.track.P[static_cast<size_t>(k)];
        EXPECT_TRUE(p.Road == 0 && p.Pt == 0 && p.X == 0 && p.Y == 0 && p.Cum_Dist == 0 && p.Elev == 0) << k;
    }
}

TEST_F(Trace, NamedPlaceWithPointsCountsButIsNotTurnedOnto) {
    // Giving landmark 1001 a point makes it count as a road in the listing's counter, yet the walk
    // stays on Main Street to reach Hill Lane.
    routes_fixture::addPoints(session.roads, 1001, {{11, 71.12f, 42.11f, 0, 120}});
    const TraceResult r = trace({11, 12, 1001, 13, 9999});
    ASSERT_TRUE(r.traced) << r.message;
    EXPECT_EQ(r.lines[6], "  1.00      0.  1-OLD MILL                 ");
    EXPECT_EQ(r.lines[7], "  3.00     80.  2-HILL LANE                ");
}

TEST_F(Trace, GoingOnAlongTheSameStreetUnderAnotherNumberIsNoNewRoad) {
    // Hill Lane renamed: the import numbers one street apart where it is split.
    session.roads.Road[13].Name = session.roads.Road[11].Name;
    const TraceResult through = trace({11, 12, 1001, 13, 14, 9999});
    ASSERT_TRUE(through.traced) << through.message;
    ASSERT_EQ(through.lines.size(), 8u);
    EXPECT_EQ(through.lines[6], "  1.00      0.  0-OLD MILL                 ");
    EXPECT_EQ(through.lines[7], "  4.20    300.  0-FIVE CORNERS             ");
    // A route that finishes where the number changes still says where it finishes.
    const TraceResult there = trace({11, 12, 13, 9999});
    ASSERT_TRUE(there.traced) << there.message;
    EXPECT_EQ(there.lines.back(), "  3.00     80.  0-MAIN STREET              ");
}

// A route that no longer fits the roads stops with a message naming route, road and crossing.
struct BrokenCase {
    std::vector<int16_t> pts;
    std::string message;
};

class TraceStops : public Trace, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(TraceStops, WithAMessage) {
    // Each broken list must fail with its own message.
    const TraceResult r = trace(GetParam().pts, "MST009");
    EXPECT_FALSE(r.traced);
    EXPECT_EQ(r.message, GetParam().message);
    // Even a failed trace never stores more points than the track holds.
    EXPECT_LE(session.track.Track_Count, kMaxTrackPoints);
}

// 2500 and 0 lie outside the entry numbers, a list without 9999 is refused, and a lone entry has
// no start crossing.
INSTANTIATE_TEST_SUITE_P(
    Routes, TraceStops,
    ::testing::Values(
        BrokenCase{
            {11, 14, 9999},
            "Route MST009 cannot be traced: road 11 (MAIN STREET) has no crossing with 14 (FIVE CORNERS)."},
        BrokenCase{{13, -11, 9999},
                   "Route MST009 cannot be traced: road 13 (HILL LANE) has no second crossing with 11 (MAIN "
                   "STREET)."},
        BrokenCase{{11, 12, 13, -14, 9999},
                   "Route MST009 cannot be traced: road 13 (HILL LANE) has no second crossing with 14 (FIVE "
                   "CORNERS)."},
        BrokenCase{{15, 11, 9999},
                   "Route MST009 cannot be traced: its start road 15 (BROOK DRIVE) has no points."},
        BrokenCase{{11, 12, 2500, 9999}, "Route MST009 cannot be traced: the entry 2500 is no entry number."},
        BrokenCase{{11, 12, 0, 9999}, "Route MST009 cannot be traced: the entry 0 is no entry number."},
        BrokenCase{{11, 12, 1001}, "Route MST009 cannot be traced: the list ends without its 9999."},
        BrokenCase{{11}, "Route MST009 cannot be traced: the list has no start crossing."}),
    [](const auto& k) { return CaseNameOf("broken route", k.index); });

TEST_F(Trace, TurningOntoARoadThatLacksTheCrossingStops) {
    // Changing Hill Lane's first crossing id removes its record of meeting Main Street, though
    // Main Street still lists the crossing.
    session.roads.Road[13].Pts[0].Id = 1;  // HILL LANE forgets where it meets MAIN STREET
    const TraceResult r = trace({11, 12, 13, 14, 9999});
    EXPECT_EQ(r.message,
              "Route MST001 cannot be traced: road 13 (HILL LANE) has no crossing with 11 (MAIN STREET).");
}

TEST_F(Trace, ATraceLongerThanTheTrackTableStops) {
    // A 350-point road ridden end to end ten times would need 3490 points.
    routes_fixture::addEntry(session.roads, 20, "LONG HAUL", 1);
    routes_fixture::addEntry(session.roads, 21, "WEST END", 0);
    routes_fixture::addEntry(session.roads, 22, "EAST END", 0);
    // 350 points, 0.01 miles apart, with crossings 21 and 22 at the two ends.
    std::vector<Road_Point> pts(kMaxRoadPoints);
    for (int i = 0; i < kMaxRoadPoints; ++i)
        pts[static_cast<size_t>(i)] = {1, 70.0f + 0.001f * i, 42, 0.01f * i, 100};
    pts.front().Id = 21;
    pts.back().Id = 22;
    session.roads.Road[20].Pts = pts;
    std::vector<int16_t> list = {20, 21};
    // Riding from end to end ten times adds 349 points per ride after the start point.
    for (int i = 0; i < 5; ++i) list.insert(list.end(), {22, 21});
    list.push_back(9999);
    const TraceResult r = trace(list, "LNG001");
    EXPECT_FALSE(r.traced);
    EXPECT_EQ(r.message, "Route LNG001 cannot be traced: it would pass more than 3000 track points.");
    // The trace stops with the track filled exactly to its limit.
    EXPECT_EQ(session.track.Track_Count, kMaxTrackPoints);
}

TEST_F(Trace, StoredAndListedRouteSetTheTrack) {
    session.routes.Routes = {MakeRoute("MST001", 4.2f, 300, {11, 12, 1001, 13, 14, 9999}, "Mill loop"),
                             MakeRoute("RVR002", 4.0f, 150, {12, 11, -11, 1001, 9999}, "River and back")};
    session.routes.Route_Order = {0, 2, 1};
    session.Opt = kOptShow;
    session.Opt_Step = 3;

    auto listed = [&](int line) {
        return TraceListedRoute(session.roads, session.routes, session.track, line);
    };
    // Picking the header leaves Cur_Route at 0.
    EXPECT_TRUE(listed(0).lines.empty());  // the header line traces nothing
    EXPECT_EQ(session.track.Cur_Route, 0);

    const TraceResult r = listed(1);
    EXPECT_EQ(session.track.Cur_Route, 2);
    EXPECT_EQ(r.lines[0], "Route number RVR002");
    EXPECT_EQ(r.title, PadRight("River and back", 80));
    EXPECT_EQ(session.track.Title_Text, r.title);
}

TEST_F(Trace, EditedTitleIsStoredAndListed) {
    session.routes.Routes = {MakeRoute("MST001", 4.2f, 300, {11, 12, 9999}, "old")};
    // With no route shown (Cur_Route 0), nothing is stored and Routes_Changed stays 0.
    EXPECT_FALSE(StoreRouteTitle(session, "nothing shown"));
    EXPECT_EQ(session.Routes_Changed, 0);

    session.track.Cur_Route = 1;
    const std::string longTitle(90, 'x');
    // A 90-character title is cut to 80 in the table and the list line, while the track keeps the
    // full text.
    const auto line = StoreRouteTitle(session, longTitle);
    ASSERT_TRUE(line);
    EXPECT_EQ(session.routes.At(1).Title, std::string(80, 'x'));
    EXPECT_EQ(*line, "MST001   4.2   300 " + std::string(80, 'x'));
    EXPECT_EQ(session.track.Title_Text, longTitle);
    EXPECT_EQ(session.Routes_Changed, 1);
    EXPECT_EQ(session.Opt_Step, kStepIdle);  // the step is the window's to set
}

TEST_F(Trace, ListingPickTakesDistanceAndClimbingOfDataLinesOnly) {
    const TraceResult r = trace({11, 12, 1001, 13, 14, 9999});
    for (int head = 0; head < 5; ++head) EXPECT_FALSE(PickListingLine(r.lines, head)) << head;
    EXPECT_FALSE(PickListingLine(r.lines, static_cast<int>(r.lines.size())));
    const auto pick = PickListingLine(r.lines, 7);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->milesText, "  3.00");
    EXPECT_EQ(pick->climbingText, "     80.");
    EXPECT_DOUBLE_EQ(pick->markDist, 3.0);
}

// The walker tracing rides on, one leg at a time, as route building will use it.
TEST_F(Trace, WalkerRidesLegByLegAndReportsEachPointItAppends) {
    // The walker writes into the same track the trace tests read.
    RouteWalker walker(session.roads, session.track);
    ASSERT_TRUE(walker.Start(11, 12)) << walker.Problem();
    EXPECT_EQ(session.track.Track_Count, 1);  // the start crossing

    std::vector<int> appended;
    const auto note = [&](int k) { appended.push_back(k); };
    // WalkTo returns the point index reached and reports each track index it appends.
    EXPECT_EQ(walker.WalkTo(1001, note), 4);  // Old Mill is point 4 of Main Street
    EXPECT_EQ(appended, (std::vector<int>{2, 3}));
    ASSERT_TRUE(walker.TurnOrStay(1001));  // a landmark: stay on Main Street
    EXPECT_EQ(session.track.Cur_Road, 11);
    EXPECT_EQ(session.track.Next_Road, 1001);

    appended.clear();
    EXPECT_EQ(walker.WalkTo(13, note), 6);
    EXPECT_EQ(appended, (std::vector<int>{5, 6}));
    // Turning onto Hill Lane sets Next_Road to the road just left, 11, and appends the junction as
    // track point 7.
    ASSERT_TRUE(walker.TurnOrStay(13));  // a road with points: turn onto Hill Lane
    EXPECT_EQ(session.track.Cur_Road, 13);
    EXPECT_EQ(session.track.Next_Road, 11);
    EXPECT_EQ(session.track.Track_Count, 7);
    EXPECT_FLOAT_EQ(session.track.P[6].Cum_Dist, 3.0f);

    // A failed leg returns 0 and leaves its reason in Problem.
    EXPECT_EQ(walker.WalkTo(-14), 0);  // Hill Lane meets Five Corners only once
    EXPECT_EQ(walker.Problem(), "road 13 (HILL LANE) has no second crossing with 14 (FIVE CORNERS).");
    // A start road without points is refused, and the failed start empties the track.
    EXPECT_FALSE(walker.Start(1001, 12));
    EXPECT_EQ(walker.Problem(), "its start road 1001 (OLD MILL) has no points.");
    EXPECT_EQ(session.track.Track_Count, 0);
}
