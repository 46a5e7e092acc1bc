#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/geo.h"
#include "osm/import_input.h"

// A road of the import before it becomes an entry: one run of nodes in travel order.
struct NetRoad {
    std::string name;
    WayClass cls = WayClass::Other;
    bool oneway = false;       // every way of it may be ridden only in the road's direction
    bool mixedOneway = false;  // one-way and two-way ways joined: kept two-way, as no stretch is recorded
    std::vector<int64_t> nodes;
    std::vector<GeoPoint> at;
    std::vector<double> feet;  // elevation of each node, filled after merging
    int origin = 0;            // the road it was split from, by importance (0 the most important)

    double Miles() const;
};

// Joins ways of the same name end to end into roads: two ways continue each other where exactly two
// ends of that name meet; a way is turned round to fit unless it is one-way. Every road keeps its
// ways' travel direction; points come in travel order.
std::vector<NetRoad> MergeWays(std::vector<WayInput> ways);

// For every node on more than one road: the roads (indices) through it, each once, in index order.
using NodeRoads = std::unordered_map<int64_t, std::vector<int>>;
NodeRoads SharedNodes(const std::vector<NetRoad>& roads);

// Where to split a road: half-way between node indices `from` and `to` (from < to).
struct SplitPlace {
    size_t road = 0;
    size_t from = 0;
    size_t to = 0;
};

// Splits the road half-way between the two node indices; when they are neighbours a node is made
// half-way along the segment first, so any road of two or more nodes can be split. The first piece
// stays in place, the second is appended. A made node takes the id `madeNode`, which then counts down.
void SplitRoad(std::vector<NetRoad>& roads, const SplitPlace& place, int64_t& madeNode);

// The first id for made nodes: far below anything an editor writes.
constexpr int64_t kFirstMadeNode = -(int64_t{1} << 62);

// Where road `i` must be split so that every pair of roads can be told apart by the program's
// crossings: a road may pass a node once only, and two roads may meet at most twice, in the same order
// along both. Returns at most one split per road; empty when the set is sound.
std::vector<SplitPlace> CrossingConflicts(const std::vector<NetRoad>& roads, const NodeRoads& shared);
