#pragma once
#include <string>
#include <vector>

#include "osm/road_points.h"

// A road end that meets no other road and carries no landmark (a dead end, or where the extract or the
// box stops): an entry of its own there lets a route end or turn at it.
struct RoadEnd {
    int road = 0;    // road index
    int number = 0;  // entry number
    std::string name;
};

// The name a road end's entry takes: "End of <road>". Entries so named share the landmarks' numbers.
inline std::string RoadEndName(const std::string& road) {
    return "End of " + road;
}
inline bool IsRoadEndName(const std::string& name) {
    return name.rfind("End of ", 0) == 0;
}

// Names the free ends of `roads` "End of <road>" and numbers them from `numbers` in turn (the entry
// numbers still unused), adding each to `marks` so the road's end point carries it. Returns the ends
// numbered; `unnumbered` counts those the numbers ran out for.
std::vector<RoadEnd> NumberRoadEnds(const std::vector<NetRoad>& roads, const NodeRoads& shared,
                                    NodeLandmarks& marks, const std::vector<int>& numbers, long& unnumbered);
