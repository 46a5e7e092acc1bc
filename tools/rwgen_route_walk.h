#pragma once
// Riding the road network the way a stored route describes it, for making example routes: a position is
// a road and a point on it; a move names the next entry of a route (a crossroad to turn at, or a
// landmark or named crossing to ride to) and where the rider then stands.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/road_model.h"

struct WalkState {
    int road = 0;
    int pt = 0;  // 1-based point index on `road`
};

struct WalkMove {
    int16_t entry = 0;  // the route entry, negative for a second crossing
    WalkState to;
    int alongPt = 0;  // the point of the road ridden at which the move ends (its Id is the entry)
    float miles = 0;  // along the road, by its survey marks
    bool turns = false;
};

class RoadWalker {
  public:
    explicit RoadWalker(const RoadDatabase& roads) : roads_(roads) {}

    // Every move a route can make from `at`: to each other crossroad, landmark or named crossing of the
    // road that an entry can name (first or second of its Id), turning where the entry is a road whose
    // matching point lies at the same place.
    std::vector<WalkMove> MovesFrom(const WalkState& at) const;

    // The fewest-miles list of moves from `from` to a position that satisfies `goal`; nothing when none.
    std::optional<std::vector<WalkMove>> ShortestTo(const WalkState& from,
                                                    const std::function<bool(const WalkState&)>& goal) const;

    // The point `occurrence` (1 or 2) of `road` whose Id is `id`; 0 when there is none.
    int FindPoint(int road, int id, int occurrence) const;
    // Which occurrence (1, 2, ...) of its Id point `pt` of `road` is.
    int OccurrenceOf(int road, int pt) const;
    bool SamePlace(const WalkState& a, const WalkState& b) const;
    const Road_Point& Point(const WalkState& s) const { return road(s.road).Point(s.pt); }
    const RoadDatabase& Roads() const { return roads_; }

  private:
    const RoadEntry& road(int n) const { return roads_.Road[static_cast<size_t>(n)]; }
    const RoadDatabase& roads_;
};
