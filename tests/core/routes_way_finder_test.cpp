/*
 * Checks the way finder, the planner that joins legs at via points, and the loop finder against
 * routes whose miles are known. Most checks trace the entries that come back and compare the
 * traced cumulative distance and climb with the figures reported. Small cases use the fixture's
 * tiny road set, with MAIN STREET made one-way where a case asks. Larger cases read the example
 * region once and share it. Shortest distances there are also compared with an independent
 * Dijkstra search built from the road data alone, so the finder's graph is not used to judge
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <queue>
#include <set>

#include "case_names.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/loop_finder.h"
#include "routes/planned_route.h"
#include "routes/road_graph.h"
#include "routes/tracing.h"
#include "routes/way_finder.h"
#include "routes_fixture.h"

using routes_fixture::TinyRoads;

namespace {

// A route begun with `begun` (start road, start crossroad, entries) and the way on to `road`:`id`.
struct WayCase {
    const char* name;
    // Route points already ridden, as start road, start crossroad and any entries, without the end
    // marker, which the test appends before tracing.
    std::vector<int16_t> begun;
    // Road and point name of the target spot, looked up with SpotNamed.
    int road, id;
    bool oneWayMain;  // MAIN STREET one-way from its first point to its last
    // Entries the finder should return; a negative entry such as -12 picks the second point named
    // 12 on that road, as the independent search below also names them.
    std::vector<int16_t> entries;
    // Expected leg length in miles, checked to 1e-4 both as reported by the finder and as traced.
    double miles;
};

class TinyWays : public ::testing::TestWithParam<WayCase> {};

TEST_P(TinyWays, EntriesAreWhatARiderWouldChooseAndTraceToTheLegsMiles) {
    const WayCase& c = GetParam();
    RoadDatabase roads = TinyRoads();
    // Road 11 is made one-way before anything is traced or the graph is built, so the trace and
    // the finder both see it.
    if (c.oneWayMain) roads.One_Way.Road[11] = OneWay::Forward;
    TrackState track;
    std::vector<int16_t> pts = c.begun;
    pts.push_back(kRouteEnd);
    // Traces the begun route alone to learn the mileage already covered.
    ASSERT_TRUE(TraceRoutePoints(roads, track, pts, "").traced);
    // Cumulative distance at the last track point; the leg's traced miles are the growth beyond
    // this.
    const float before = track.P[static_cast<size_t>(track.Track_Count)].Cum_Dist;

    const RoadGraph graph(roads);
    WayFinder finder(graph);
    // WayStartOf derives the start from the traced track rather than from a bare spot, so the way
    // on depends on how the begun route ended, as the U-turn cases show.
    const Leg leg =
        finder.Find(WayStartOf(graph, track), graph.SpotNamed(c.road, c.id), WayPreference::Shortest);
    EXPECT_EQ(leg.entries, c.entries) << leg.problem;
    EXPECT_NEAR(leg.miles, c.miles, 1e-4);

    // Drops the end marker, appends the leg's entries and closes again, so the whole route is
    // retraced and the gain in cumulative distance must equal the leg's miles.
    pts.pop_back();
    pts.insert(pts.end(), leg.entries.begin(), leg.entries.end());
    pts.push_back(kRouteEnd);
    const TraceResult t = TraceRoutePoints(roads, track, pts, "");
    ASSERT_TRUE(t.traced) << t.message;
    EXPECT_NEAR(track.P[static_cast<size_t>(track.Track_Count)].Cum_Dist - before, c.miles, 1e-4);
}

// With both ways open, going from -12 back to 1001 takes 1.0 mile; with road 11 running forward
// only, the finder goes round by -12 and 11 for 4.0 miles.
INSTANTIATE_TEST_SUITE_P(
    RouteToHere, TinyWays,
    ::testing::Values(
        WayCase{"along the road then a turn", {11, 12}, 13, 14, false, {13, 14}, 4.2},
        WayCase{"back along the road from the start", {11, -12}, 11, 1001, false, {1001}, 1.0},
        WayCase{"one way sends the rider round", {11, -12}, 11, 1001, true, {-12, 11, 1001}, 4.0},
        WayCase{"no U-turn where the loop goes round", {11, 12, 1001}, 11, 12, false, {-12, 11}, 4.0},
        WayCase{"U-turn at a dead end", {11, 12, 13, 14}, 11, 1001, false, {14, 11, 1001}, 3.2}),
    [](const ::testing::TestParamInfo<WayCase>& k) { return CaseName(k.param.name); });

// Both failures return no entries and a text reason: road 16 and its landmark cannot be reached
// from road 11, and the second target names the start crossroad from road 12's side.
TEST(WayFinding, NoWayAndNowhereGiveAReasonAndNoEntries) {
    RoadDatabase roads = TinyRoads();
    routes_fixture::addEntry(roads, 16, "ISLAND LOOP", 1);
    // Road 16's points carry ids 1002 and 1, tying it to the LIGHTHOUSE entry added next; no point
    // links it to the fixture's other roads.
    routes_fixture::addPoints(roads, 16, {{1001 + 1, 70.0f, 42.0f, 0.0f, 10}, {1, 70.1f, 42.0f, 1.0f, 20}});
    routes_fixture::addEntry(roads, 1002, "LIGHTHOUSE", 0);
    const RoadGraph graph(roads);
    WayFinder finder(graph);
    const WayStart start = WayStartAt(graph.SpotNamed(11, 12));
    const Leg apart = finder.Find(start, graph.SpotNamed(16, 1002), WayPreference::Shortest);
    EXPECT_TRUE(apart.entries.empty());
    EXPECT_NE(apart.problem.find("separate pieces"), std::string::npos);
    const Leg here = finder.Find(start, graph.SpotNamed(12, 11), WayPreference::Shortest);
    EXPECT_TRUE(here.entries.empty());
    EXPECT_NE(here.problem.find("already"), std::string::npos);
}

// Legs joined at a via point on a crossroad: the first leg ends by turning onto the crossing road. When
// the next leg rides on along the road it came by, the turn off and the turn back are no rider's choice
// and are dropped; when it goes on along the crossing road the turn stays.
struct JoinCase {
    const char* name;
    std::vector<RoutePoint> points;
    std::vector<int16_t> pts;
    double miles;
};

class JoinedLegs : public ::testing::TestWithParam<JoinCase> {};

// PlanRoute joins one leg per pair of neighbouring points; the result must match the expected
// route points, its own miles and its traced miles.
TEST_P(JoinedLegs, EntriesAreThoseARiderWouldChooseAndTraceToTheRoutesMiles) {
    const JoinCase& c = GetParam();
    RoadDatabase roads = TinyRoads();
    const RoadGraph graph(roads);
    WayFinder finder(graph);
    const PlannedRoute route = PlanRoute(roads, graph, finder, c.points, WayPreference::Shortest);
    EXPECT_EQ(route.pts, c.pts) << route.problem;
    EXPECT_NEAR(route.miles, c.miles, 1e-4);
    TrackState track;
    ASSERT_TRUE(TraceRoutePoints(roads, track, route.pts, "").traced);
    EXPECT_NEAR(track.P[static_cast<size_t>(track.Track_Count)].Cum_Dist, c.miles, 1e-4);
}

// Riding straight on, the via point {11,-12} disappears and the route is 11, 12, 13 for 3.0 miles;
// turning back along road 12 keeps -12 and 11 for 5.0 miles; a landmark via point 1001 stays as an
// entry.
INSTANTIATE_TEST_SUITE_P(ViaPoints, JoinedLegs,
                         ::testing::Values(JoinCase{"straight on through a crossroad",
                                                    {{11, 12}, {11, -12}, {11, 13}},
                                                    {11, 12, 13, kRouteEnd},
                                                    3.0},
                                           JoinCase{"back along the crossing road",
                                                    {{11, 12}, {11, -12}, {12, 11}},
                                                    {11, 12, -12, 11, kRouteEnd},
                                                    5.0},
                                           JoinCase{"straight on past a landmark",
                                                    {{11, 12}, {11, 1001}, {11, 13}},
                                                    {11, 12, 1001, 13, kRouteEnd},
                                                    3.0}),
                         [](const ::testing::TestParamInfo<JoinCase>& k) { return CaseName(k.param.name); });

// --- the example region -----------------------------------------------------------------------------

struct Region {
    RoadDatabase roads;
    // Loads the example region from RW_EXAMPLE_DATA and densifies every road; a failed read is
    // only an EXPECT, so later tests still run on whatever was read.
    Region() {
        const std::string dir = std::string(RW_EXAMPLE_DATA) + "/";
        EXPECT_TRUE(ReadRoadFiles(dir + "ROADS3a.LIB", dir + "ROADS3b.LIB", roads).ok());
        DensifyAllRoads(roads);
    }
};

// Built on first use and shared read-only by every region test in this file.
const Region& region() {
    static const Region r;
    return r;
}

// Miles of `road` from the point named `a` to the point named `b`, by tracing that stretch alone.
double tracedStretch(const RoadDatabase& roads, int road, int a, int b) {
    // Returns the cumulative miles at the last traced point, or -1 when the trace fails.
    TrackState track;
    const TraceResult t = TraceRoutePoints(
        roads, track,
        {static_cast<int16_t>(road), static_cast<int16_t>(a), static_cast<int16_t>(b), kRouteEnd}, "");
    return t.traced ? track.P[static_cast<size_t>(track.Track_Count)].Cum_Dist : -1;
}

// An independent shortest distance: crossroads are points where two roads name each other (the k-th
// such point of one with the k-th of the other), joined along each road by the traced stretch between
// neighbouring named points; a plain Dijkstra over them.
double independentShortest(const RoadDatabase& roads, std::pair<int, int> from, std::pair<int, int> to) {
    using Place = std::pair<int, int>;  // road, point
    // Adjacency list keyed by (road, point index); each edge carries its length in miles.
    std::map<Place, std::vector<std::pair<Place, double>>> links;
    // Turns a point index into the name a route uses for it: the id for its first occurrence on
    // the road, minus the id for its second, and 0 for a third or later, which the search skips.
    // If points 3 and 8 both carry id 12, point 8 is named -12.
    auto named = [&](int road, int pt) {
        const RoadEntry& r = roads.Road[static_cast<size_t>(road)];
        const int id = r.Point(pt).Id;
        int k = 0;
        for (int i = 1; i <= pt; ++i) k += r.Point(i).Id == id;
        return k <= 2 ? (k == 2 ? -id : id) : 0;
    };
    for (int n : roads.Road_List) {
        const RoadEntry& r = roads.Road[static_cast<size_t>(n)];
        // Only roads of Kind 1 that have points take part.
        if (r.Kind != 1 || r.Npts() == 0) continue;
        int last = 0;
        for (int i = 1; i <= r.Npts(); ++i) {
            const int id = r.Point(i).Id;
            // Ids under 2 or above kMaxEntry, and third repeats, are not places; last stays on the
            // previous named point, so each stretch joins neighbouring named points.
            if (id < 2 || id > kMaxEntry || named(n, i) == 0) continue;
            if (last > 0) {
                const double d = tracedStretch(roads, n, named(n, last), named(n, i));
                // Each stretch is linked both ways with its traced length.
                links[{n, last}].push_back({{n, i}, d});
                links[{n, i}].push_back({{n, last}, d});
            }
            last = i;
            const RoadEntry& other = roads.Road[static_cast<size_t>(id)];
            // A road naming itself, or a named road that is not Kind 1 or has no points, gives no
            // crossing.
            if (other.Kind != 1 || other.Npts() == 0 || id == n) continue;
            // A crossing joins the k-th point of this road naming the other with the k-th point of
            // the other naming this one, at zero cost; the reverse edge is added when the other
            // road is walked.
            const int k = named(n, i) < 0 ? 2 : 1;
            int seen = 0;
            for (int j = 1; j <= other.Npts(); ++j)
                if (other.Point(j).Id == n && ++seen == k) links[{n, i}].push_back({{id, j}, 0.0});
        }
    }
    // Dijkstra with lazy deletion: the min-queue may hold a place several times and only its first
    // pop counts. Returns -1 when the target is unreachable.
    std::map<Place, double> best;
    std::priority_queue<std::pair<double, Place>, std::vector<std::pair<double, Place>>, std::greater<>> open;
    open.push({0, from});
    while (!open.empty()) {
        auto [d, p] = open.top();
        open.pop();
        if (best.count(p)) continue;
        best[p] = d;
        if (p == to) return d;
        for (auto& [q, len] : links[p])
            if (!best.count(q)) open.push({d + len, q});
    }
    return -1;
}

// One shortest-way case: start and target as road and point name, plus the expected miles.
struct RegionPair {
    int fromRoad, fromId, toRoad, toId;
    double miles;
};

class ExampleRegionWays : public ::testing::TestWithParam<RegionPair> {};

TEST_P(ExampleRegionWays, ShortestMatchesAnIndependentSearchAndFlatClimbsNoMore) {
    const RegionPair& c = GetParam();
    const RoadDatabase& roads = region().roads;
    const RoadGraph graph(roads);
    WayFinder finder(graph);
    const int from = graph.SpotNamed(c.fromRoad, c.fromId), to = graph.SpotNamed(c.toRoad, c.toId);
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    const Leg shortest = finder.Find(WayStartAt(from), to, WayPreference::Shortest);
    ASSERT_FALSE(shortest.entries.empty()) << shortest.problem;
    EXPECT_NEAR(shortest.miles, c.miles, 0.005);
    const double independent =
        independentShortest(roads, {c.fromRoad, graph.Spot(from).pt}, {c.toRoad, graph.Spot(to).pt});
    EXPECT_NEAR(shortest.miles, independent, 0.005);

    for (WayPreference prefer :
         {WayPreference::Shortest, WayPreference::LeastClimbing, WayPreference::Quiet}) {
        const Leg leg = finder.Find(WayStartAt(from), to, prefer);
        // The leg's entries follow the start road and name and are closed by the end marker, as a
        // whole route is written.
        std::vector<int16_t> pts = {static_cast<int16_t>(c.fromRoad), static_cast<int16_t>(c.fromId)};
        pts.insert(pts.end(), leg.entries.begin(), leg.entries.end());
        pts.push_back(kRouteEnd);
        TrackState track;
        const TraceResult t = TraceRoutePoints(roads, track, pts, "");
        ASSERT_TRUE(t.traced) << t.message;
        EXPECT_NEAR(track.P[static_cast<size_t>(track.Track_Count)].Cum_Dist, leg.miles, 0.01);
        EXPECT_NEAR(track.Track_Climb, leg.climb, 1.0);
        // Least climbing may climb no more than the shortest way, with 0.5 of slack; no preference
        // may come out shorter than the shortest.
        if (prefer == WayPreference::LeastClimbing) {
            EXPECT_LE(leg.climb, shortest.climb + 0.5);
        }
        EXPECT_GE(leg.miles, shortest.miles - 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RouteToHere, ExampleRegionWays,
    ::testing::Values(RegionPair{19, 15, 19, 32, 9.78}, RegionPair{19, 15, 60, 66, 27.72},
                      RegionPair{30, 44, 98, 99, 24.33}, RegionPair{44, 30, 19, 21, 14.21},
                      RegionPair{98, 99, 19, -21, 30.04}, RegionPair{29, 1001, 16, 1005, 28.99},
                      RegionPair{37, 1002, 19, 15, 24.18}),
    [](const ::testing::TestParamInfo<RegionPair>& k) {
        return CaseNameOf("from", k.param.fromRoad, k.param.fromId, "to", k.param.toRoad, k.param.toId);
    });

}  // namespace

namespace {

// A loop request: start road and point name, target miles, target feet of climbing (0 leaves climb
// unchecked), and how many loops at least are expected.
struct LoopCase {
    int road, id;
    double miles, feet;
    size_t atLeast;  // loops the example region gives from there
};

class ExampleRegionLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(ExampleRegionLoops, ComeBackWithinTheTargetsDifferentAndTraceToTheirFigures) {
    const LoopCase& c = GetParam();
    const RoadDatabase& roads = region().roads;
    const RoadGraph graph(roads);
    LoopRequest request;
    request.start = {c.road, c.id};
    request.miles = c.miles;
    request.feet = c.feet;
    const LoopResult result = FindLoops(roads, graph, request);
    ASSERT_GE(result.loops.size(), c.atLeast) << result.problem;
    // Never more than three proposals.
    EXPECT_LE(result.loops.size(), 3u);
    std::set<std::vector<int16_t>> different;
    for (const LoopProposal& loop : result.loops) {
        // Each loop must be within 10% of the target miles and, when feet are asked for, within
        // 20% of the target climb; reuse must lie in [0, 0.5).
        EXPECT_NEAR(loop.miles, c.miles, c.miles * 0.1);
        if (c.feet > 0) {
            EXPECT_NEAR(loop.climb, c.feet, c.feet * 0.2);
        }
        EXPECT_GE(loop.reuse, 0.0);
        EXPECT_LT(loop.reuse, 0.5);
        TrackState track;
        ASSERT_TRUE(TraceRoutePoints(roads, track, loop.pts, "").traced);
        EXPECT_NEAR(track.P[static_cast<size_t>(track.Track_Count)].Cum_Dist, loop.miles, 0.01);
        // Back where it started.
        EXPECT_EQ(track.P[1].X, track.P[static_cast<size_t>(track.Track_Count)].X);
        EXPECT_EQ(track.P[1].Y, track.P[static_cast<size_t>(track.Track_Count)].Y);
        different.insert(loop.pts);
    }
    // Equal sizes mean no two proposals share the same route points.
    EXPECT_EQ(different.size(), result.loops.size());
}

INSTANTIATE_TEST_SUITE_P(LoopsOnRequest, ExampleRegionLoops,
                         ::testing::Values(LoopCase{44, 30, 30, 0, 3}, LoopCase{44, 30, 40, 0, 3},
                                           LoopCase{44, 30, 50, 3300, 3}, LoopCase{19, 15, 30, 0, 2}),
                         [](const ::testing::TestParamInfo<LoopCase>& k) {
                             return CaseNameOf(k.param.miles, "miles", k.param.feet, "feet from",
                                               k.param.road, k.param.id);
                         });

// A 900-mile loop is refused as not fitting the region, and point name 99 on road 44 is refused as
// a start.
TEST(LoopsOnRequest, ADistanceTheRegionCannotGiveIsRefusedWithAReason) {
    const RoadGraph graph(region().roads);
    LoopRequest request;
    request.start = {44, 30};
    request.miles = 900;
    const LoopResult result = FindLoops(region().roads, graph, request);
    EXPECT_TRUE(result.loops.empty());
    EXPECT_NE(result.problem.find("does not fit the region"), std::string::npos) << result.problem;
    request.start = {44, 99};
    request.miles = 30;
    EXPECT_NE(FindLoops(region().roads, graph, request).problem.find("the start"), std::string::npos);
}

}  // namespace
