// The import's road network: unnamed connecting pieces kept and named, roads continued through their
// carriageway splits, and every free road end made a place a route can end at.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "common/numtext.h"
#include "osm/region_builder.h"
#include "osm/road_network.h"
#include "osm/way_naming.h"

namespace {

using Unnamed = WayInput::Unnamed;

// Node n of the test networks lies n thousandths of a degree east of 7 E on 43.7 N, unless placed.
GeoPoint nodeAt(int64_t n, const std::map<int64_t, GeoPoint>& placed) {
    const auto it = placed.find(n);
    return it != placed.end() ? it->second : GeoPoint{7.0 + static_cast<double>(n) * 0.001, 43.7};
}

WayInput way(const std::string& name, WayClass cls, std::vector<int64_t> nodes, Unnamed unnamed = Unnamed::No,
             int oneway = 0, const std::map<int64_t, GeoPoint>& placed = {}) {
    WayInput w;
    w.name = name;
    w.cls = cls;
    w.unnamed = unnamed;
    w.oneway = oneway;
    for (int64_t n : nodes) w.at.push_back(nodeAt(n, placed));
    w.nodes = std::move(nodes);
    return w;
}

// Way name by its first two nodes (the test ways never share both).
std::map<std::pair<int64_t, int64_t>, std::string> namesOf(const std::vector<WayInput>& ways) {
    std::map<std::pair<int64_t, int64_t>, std::string> out;
    for (const WayInput& w : ways) out[{w.nodes[0], w.nodes[1]}] = w.name;
    return out;
}

TEST(UnnamedWays, AreNamedAfterTheRoadsTheyContinueJoinOrCircle) {
    const std::map<int64_t, GeoPoint> ring = {{40, {7.3, 43.8}}, {41, {7.3005, 43.8}}, {42, {7.3, 43.8005}}};
    std::vector<WayInput> ways = {
        way("Main Street", WayClass::Primary, {1, 2, 3}),
        way("Oak Road", WayClass::Secondary, {10, 11}),
        // Two unnamed primary pieces go on from Main Street's end: both take its name.
        way("", WayClass::Primary, {3, 4, 5}, Unnamed::Plain),
        way("", WayClass::Primary, {5, 6}, Unnamed::Plain),
        // A one-way link from Oak Road onto Main Street is named after where it leads.
        way("", WayClass::Primary, {11, 2}, Unnamed::Link, 1),
        // A roundabout on both roads is named after the more important one.
        way("Roundabout", WayClass::Secondary, {10, 20, 6, 10}, Unnamed::Roundabout, 1),
        // One on no road takes the nearest place's name.
        way("Roundabout", WayClass::Tertiary, {40, 41, 42, 40}, Unnamed::Roundabout, 1, ring),
        // An unnamed residential street between the two roads connects them and is named by its class
        // and the more important road (it continues neither: no residential road ends where it does).
        way("", WayClass::Residential, {1, 31, 10}, Unnamed::Plain),
        // A stub off Main Street and a piece touching nothing connect nothing and go.
        way("", WayClass::Residential, {2, 30}, Unnamed::Plain),
        way("", WayClass::Secondary, {50, 51}, Unnamed::Plain),
    };
    const std::vector<PlaceInput> places = {
        {PlaceInput::Kind::Settlement, "Springfield", {7.301, 43.801}, 2},
        {PlaceInput::Kind::Settlement, "Far Away", {7.5, 43.9}, 1},
    };
    ImportTally leftOut;
    NameUnnamedWays(ways, places, leftOut);
    const std::map<std::pair<int64_t, int64_t>, std::string> want = {
        {{1, 2}, "Main Street"},
        {{10, 11}, "Oak Road"},
        {{3, 4}, "Main Street"},
        {{5, 6}, "Main Street"},
        {{11, 2}, "Link to Main Street"},
        {{10, 20}, "Roundabout at Main Street"},
        {{40, 41}, "Roundabout at Springfield"},
        {{1, 31}, "Residential street off Main Street"},
    };
    EXPECT_EQ(namesOf(ways), want);
    EXPECT_EQ(leftOut.Count("unnamed ways joining no named road"), 2);
}

TEST(MergeWays, GoesOnAlongTheCarriagewayOfItsOwnDirection) {
    // A two-way road splits at node 2 into an eastbound carriageway (north, 3) and a westbound one
    // (south, 5), which meet again at 4, where the two-way road goes on to 6.
    const std::map<int64_t, GeoPoint> at = {{1, {7.000, 43.7}}, {2, {7.001, 43.7}},    {3, {7.002, 43.7001}},
                                            {4, {7.003, 43.7}}, {5, {7.002, 43.6999}}, {6, {7.004, 43.7}}};
    std::vector<WayInput> ways = {
        way("A", WayClass::Primary, {1, 2}, Unnamed::No, 0, at),
        way("A", WayClass::Primary, {2, 3, 4}, Unnamed::No, 1, at),
        way("A", WayClass::Primary, {4, 5, 2}, Unnamed::No, 1, at),
        way("A", WayClass::Primary, {4, 6}, Unnamed::No, 0, at),
    };
    std::vector<std::vector<int64_t>> roads;
    for (const NetRoad& r : MergeWays(ways)) roads.push_back(r.nodes);
    std::sort(roads.begin(), roads.end());
    EXPECT_EQ(roads, (std::vector<std::vector<int64_t>>{{1, 2, 3, 4, 6}, {4, 5, 2}}));
}

int entryNamed(const RoadDatabase& db, const std::string& name) {
    for (int n : db.Road_List)
        if (Trim(db.Road[static_cast<size_t>(n)].Name) == name) return n;
    return 0;
}

TEST(RoadEnds, EveryFreeEndIsANamedPlaceOnItsRoad) {
    // Main Street with a spur off its middle; a viewpoint stands at the spur's end already.
    ImportInput in;
    in.ways = {way("Main Street", WayClass::Primary, {1, 2, 3}),
               way("Spur Road", WayClass::Residential, {2, 4}),
               way("Spur Road", WayClass::Residential, {4, 104})};
    in.places = {{PlaceInput::Kind::Landmark, "Viewpoint", nodeAt(104, {}), 0}};
    ElevationSource flat;
    const RegionImport r = BuildRegion(std::move(in), std::nullopt, flat);
    ASSERT_EQ(r.error, "");
    const RoadDatabase& db = r.db;
    const int main = entryNamed(db, "Main Street"), spur = entryNamed(db, "Spur Road");
    const int end = entryNamed(db, "End of Main Street"), view = entryNamed(db, "Viewpoint");
    ASSERT_TRUE(main && spur && end && view);
    EXPECT_EQ(db.Road[static_cast<size_t>(end)].Kind, 0);
    EXPECT_GE(end, 1001);
    const auto& mainPts = db.Road[static_cast<size_t>(main)].Pts;
    const auto& spurPts = db.Road[static_cast<size_t>(spur)].Pts;
    // Both ends of Main Street are places of their own; the spur's end has its viewpoint only.
    EXPECT_EQ(mainPts.front().Id, end);
    EXPECT_EQ(Trim(db.Road[static_cast<size_t>(mainPts.back().Id)].Name), "End of Main Street");
    EXPECT_NE(mainPts.back().Id, end);
    EXPECT_EQ(spurPts.back().Id, view);
    EXPECT_EQ(entryNamed(db, "End of Spur Road"), 0);
    EXPECT_EQ(r.kept.Count("road ends a route can end at"), 2);
}

}  // namespace

namespace {

RegionImport importWays(std::vector<WayInput> ways, std::vector<PlaceInput> places = {}) {
    ImportInput in;
    in.ways = std::move(ways);
    in.places = std::move(places);
    ElevationSource flat;
    return BuildRegion(std::move(in), std::nullopt, flat);
}

TEST(RegionWarnings, PiecesFarApartAreWarnedOfNearOnesAreNot) {
    const std::map<int64_t, GeoPoint> at = {{1, {7.0, 43.7}},   {2, {7.01, 43.7}}, {3, {7.02, 43.71}},
                                            {4, {7.03, 43.71}}, {5, {7.6, 43.7}},  {6, {7.605, 43.7}}};
    const auto road = [&](const char* name, int64_t a, int64_t b) {
        return way(name, WayClass::Secondary, {a, b}, Unnamed::No, 0, at);
    };
    // A and B lie a mile apart; C, a shorter piece, 30 miles off.
    EXPECT_EQ(importWays({road("A", 1, 2), road("B", 3, 4)}).warning, "");
    const std::string far = importWays({road("A", 1, 2), road("B", 3, 4), road("C", 5, 6)}).warning;
    EXPECT_NE(far.find("1 piece of road more than 10 miles from the main one"), std::string::npos) << far;
}

TEST(RegionAreas, AnAreaWithATownAmongItsRoadsIsNamedAfterIt) {
    // 300 short lanes over a square of a tenth of a degree give four areas; one long road runs from the
    // north-west quarter into the north-east one, where the only town stands.
    std::vector<WayInput> ways;
    int64_t node = 1000;
    for (int i = 0; i < 300; ++i) {
        const double x = 7.0 + (i % 20) * 0.005, y = 43.7 + (i / 20) * 0.0066;
        ways.push_back(way("Lane " + Digits(i), WayClass::Residential, {node, node + 1}, Unnamed::No, 0,
                           {{node, {x, y}}, {node + 1, {x + 0.001, y}}}));
        node += 2;
    }
    ways.push_back(way("Ridge Road", WayClass::Primary, {1, 2}, Unnamed::No, 0,
                       {{1, {7.001, 43.79}}, {2, {7.09, 43.79}}}));
    const RegionImport r =
        importWays(std::move(ways), {{PlaceInput::Kind::Settlement, "Eastville", {7.08, 43.785}, 2}});
    ASSERT_EQ(r.error, "");
    ASSERT_GE(r.db.Area_Count(), 4);
    int named = 0;
    for (const AreaRecord& a : r.db.Area) named += Trim(a.Name).rfind("Eastville", 0) == 0;
    EXPECT_EQ(named, 2) << "the north-west area reaches the town through Ridge Road";
}

}  // namespace
