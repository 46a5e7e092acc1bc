// A road mapped as two one-way carriageways becomes one two-way road where they run side by side; where
// they part, and for look-alikes (a roundabout's halves, one-way streets a block apart), nothing changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "osm/carriageways.h"
#include "osm/road_network.h"

namespace {

constexpr double kLonStep = 0.001;          // about 89 m at 37 N
constexpr double kMetreLat = 1.0 / 110574;  // one metre north

GeoPoint at(double step, double metresNorth) {
    return {-121.0 + step * kLonStep, 37.0 + metresNorth * kMetreLat};
}

WayInput way(int64_t id, const std::string& name, int oneway,
             std::vector<std::pair<int64_t, GeoPoint>> nodes) {
    WayInput w;
    w.id = id;
    w.name = name;
    w.cls = WayClass::Secondary;
    w.oneway = oneway;
    for (const auto& [n, p] : nodes) w.nodes.push_back(n), w.at.push_back(p);
    return w;
}

const WayInput* holding(const std::vector<WayInput>& ways, int64_t node) {
    for (const WayInput& w : ways)
        if (std::find(w.nodes.begin(), w.nodes.end(), node) != w.nodes.end()) return &w;
    return nullptr;
}

const WayInput* named(const std::vector<WayInput>& ways, const std::string& name) {
    for (const WayInput& w : ways)
        if (w.name == name) return &w;
    return nullptr;
}

// Harbor Road: eastbound on the south side (nodes 1-8), westbound 20 m north (20, then 15 down to 11)
// for steps 1 to 5; east of step 5 the westbound side comes from 110 m north, so there they part, and
// west of step 1 the eastbound side runs alone.
std::vector<WayInput> harborRoad() {
    std::vector<WayInput> ways;
    std::vector<std::pair<int64_t, GeoPoint>> east;
    for (int i = 0; i <= 7; ++i) east.push_back({1 + i, at(i, 0)});
    ways.push_back(way(100, "Harbor Road", 1, east));
    ways.push_back(way(101, "Harbor Road", 1,
                       {{20, at(7, 110)},
                        {15, at(5, 20)},
                        {14, at(4, 20)},
                        {13, at(3, 20)},
                        {12, at(2, 20)},
                        {40, at(1.5, 20)},
                        {11, at(1, 20)}}));
    ways.push_back(way(102, "Mill Lane", 0, {{13, at(3, 20)}, {30, at(3, 120)}}));  // ends on the north side
    ways.push_back(
        way(103, "Dock Lane", 0, {{41, at(1.5, 120)}, {40, at(1.5, 20)}}));  // ends between its nodes
    ways.push_back(way(104, "Church Street", 0,                              // crosses both
                       {{50, at(2, -60)}, {3, at(2, 0)}, {12, at(2, 20)}, {51, at(2, 80)}}));
    return ways;
}

TEST(Carriageways, SideBySideTheyBecomeOneTwoWayRoadAndTheStreetsMeetingTheDroppedSideMove) {
    std::vector<WayInput> ways = harborRoad();
    int64_t madeNode = kFirstMadeNode;
    EXPECT_EQ(JoinCarriageways(ways, madeNode), 1);

    EXPECT_EQ(holding(ways, 14), nullptr) << "the westbound side beside the eastbound one is dropped";
    const WayInput* road = holding(ways, 4);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->oneway, 0) << "the kept side is ridden both ways";
    EXPECT_EQ(holding(ways, 1)->nodes, (std::vector<int64_t>{1, 2})) << "west of the other side's end: cut";
    EXPECT_EQ(holding(ways, 1)->oneway, 1);
    const WayInput* east = holding(ways, 8);
    ASSERT_NE(east, nullptr);
    EXPECT_EQ(east->oneway, 1);
    EXPECT_EQ(east->nodes.front(), 6);
    const WayInput* west = holding(ways, 20);
    ASSERT_NE(west, nullptr);
    EXPECT_EQ(west->oneway, 1) << "where the sides part they stay one-way";
    EXPECT_EQ(west->nodes, (std::vector<int64_t>{20, 6})) << "and the parted side now joins the kept one";

    EXPECT_EQ(named(ways, "Mill Lane")->nodes.front(), 4) << "moved to the kept side's node across the road";
    const int64_t made = named(ways, "Dock Lane")->nodes.back();
    EXPECT_EQ(made, kFirstMadeNode) << "no node across: one is made on the kept side";
    const std::vector<int64_t> expected = {2, made, 3, 4, 5, 6};
    EXPECT_EQ(road->nodes, expected);
    EXPECT_EQ(named(ways, "Church Street")->nodes, (std::vector<int64_t>{50, 3, 12, 51}))
        << "passes through: unchanged";
    EXPECT_EQ(madeNode, kFirstMadeNode - 1);
}

TEST(Carriageways, LookAlikesAreLeftAsTheyCame) {
    std::vector<WayInput> ways;
    // A roundabout 24 m across in two halves of one name: its sides run opposite ways close together.
    WayInput north = way(200, "Place Ronde", 1, {{60, at(0.135, 12)}, {61, at(0, 24)}, {62, at(-0.135, 12)}});
    WayInput south = way(201, "Place Ronde", 1, {{62, at(-0.135, 12)}, {63, at(0, 0)}, {60, at(0.135, 12)}});
    north.roundabout = south.roundabout = true;
    ways.push_back(north);
    ways.push_back(south);
    // One-way streets a block apart, and two sides running the same way.
    ways.push_back(way(202, "Front Street", 1, {{70, at(0, 300)}, {71, at(5, 300)}}));
    ways.push_back(way(203, "Front Street", 1, {{72, at(5, 400)}, {73, at(0, 400)}}));
    ways.push_back(way(204, "Quay", 1, {{80, at(0, 600)}, {81, at(5, 600)}}));
    ways.push_back(way(205, "Quay", 1, {{82, at(0, 615)}, {83, at(5, 615)}}));
    const std::vector<WayInput> before = ways;
    int64_t madeNode = kFirstMadeNode;
    EXPECT_EQ(JoinCarriageways(ways, madeNode), 0);
    ASSERT_EQ(ways.size(), before.size());
    for (size_t i = 0; i < ways.size(); ++i) {
        EXPECT_EQ(ways[i].nodes, before[i].nodes) << ways[i].name;
        EXPECT_EQ(ways[i].oneway, before[i].oneway) << ways[i].name;
    }
}

}  // namespace
