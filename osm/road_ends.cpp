/*
 * Gives each free road end an entry number from the unused ones, in road order and front before
 * back. The number is also recorded in `marks`, so that the end's point carries it.
 * carriesLandmark looks through one node's landmark list for a given road index.
 */
#include "osm/road_ends.h"

namespace {

bool carriesLandmark(const NodeLandmarks& marks, int64_t node, int road) {
    const auto it = marks.find(node);
    if (it == marks.end()) return false;
    for (const LandmarkAt& m : it->second)
        if (m.road == road) return true;
    return false;
}

}  // namespace

std::vector<RoadEnd> NumberRoadEnds(const std::vector<NetRoad>& roads, const NodeRoads& shared,
                                    NodeLandmarks& marks, const std::vector<int>& numbers, long& unnumbered) {
    std::vector<RoadEnd> ends;
    unnumbered = 0;
    for (size_t i = 0; i < roads.size(); ++i) {
        const NetRoad& r = roads[i];
        const int road = static_cast<int>(i);
        // On a closed road the front and back are the same node. The second visit finds the
        // landmark just added and skips it.
        for (int64_t node : {r.nodes.front(), r.nodes.back()}) {
            if (shared.count(node) || carriesLandmark(marks, node, road)) continue;
            // Once the numbers run out, the remaining free ends are only counted.
            if (ends.size() == numbers.size()) {
                ++unnumbered;
                continue;
            }
            const int number = numbers[ends.size()];
            ends.push_back({road, number, RoadEndName(r.name)});
            marks[node].push_back({road, number});
        }
    }
    return ends;
}
