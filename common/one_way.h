#pragma once
#include <map>

// The roads that may be ridden one way only (the region's ONEWAY.LIB); a road not listed may be ridden
// both ways. A direction is told by the road's point order: forward runs from point 1 to its last point.
enum class OneWay { Forward, Backward };

struct OneWayRoads {
    std::map<int, OneWay> Road;  // by entry number

    bool Empty() const { return Road.empty(); }
    // Whether riding road `entry` from its point `from` to point `to` goes against its one way.
    bool Against(int entry, int from, int to) const {
        const auto it = Road.find(entry);
        if (it == Road.end() || from == to) return false;
        return it->second == OneWay::Forward ? to < from : to > from;
    }
};
