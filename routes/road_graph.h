#pragma once
#include <cstdint>
#include <vector>

#include "common/road_model.h"

// The roads as a network for finding ways. Every point of a road whose Id names an entry (a crossroad,
// a landmark, a reserved surveyed point) is a spot. Riding a road links each spot with its neighbours
// along the road; a crossroad's spot is joined to the spot of the other road the route walker turns
// onto there (the first crossing with the first, the second with the second). Lengths and climbing
// between neighbours are summed over the surveyed points exactly as the walker sums them, so a way
// found here traces to the same miles and feet.

constexpr int kAlongRoad = 0;  // towards the road's higher point numbers
constexpr int kBackRoad = 1;   // towards its lower point numbers

struct GraphSpot {
    int road = 0;
    int pt = 0;               // 1-based point on the road
    int id = 0;               // the point's Id
    int occurrence = 0;       // 1 for the road's first point with this Id, 2 for the second, ...
    int joined = -1;          // the spot of the crossing road that an entry here turns onto; -1: none
    bool turnsAway = false;   // an entry here turns onto another road (the Id is a road with points)
    int next[2] = {-1, -1};   // the neighbouring spot along the road in each direction; -1 at the end
    float miles[2] = {0, 0};  // to that neighbour
    float climb[2] = {0, 0};  // feet climbed on the way there
};

class RoadGraph {
  public:
    explicit RoadGraph(const RoadDatabase& roads);

    const std::vector<GraphSpot>& Spots() const { return spots_; }
    const GraphSpot& Spot(int s) const { return spots_[static_cast<size_t>(s)]; }
    int SpotCount() const { return static_cast<int>(spots_.size()); }
    // The spot at point `pt` of `road`; -1 when that point is no spot.
    int SpotAt(int road, int pt) const;
    // The spot a route entry names on `road` (negative: the second point with that Id); -1 when none.
    int SpotNamed(int road, int entry) const;
    // A route entry can name the spot: it is the first or second point with its Id, and an entry that
    // turns away has the crossing road's point to turn onto.
    bool Addressable(int s) const;
    // The route entry for stopping or turning at the spot: its Id, negative for a second crossing.
    int16_t EntryAt(int s) const;
    // How busy the spot's road looks to a rider wanting quiet roads: 0 (short, few crossroads) to 1.
    float Busy(int road) const;
    // Whether riding from spot `s` in direction `dir` goes against a one-way road.
    bool Against(int s, int dir) const;

  private:
    void addRoad(const RoadDatabase& roads, int road);
    void joinCrossings(const RoadDatabase& roads);
    void rateRoads();

    std::vector<GraphSpot> spots_;
    std::vector<int> first_;     // by road: its first spot; spots of a road are contiguous, in point order
    std::vector<int> count_;     // by road: its number of spots
    std::vector<float> length_;  // by road: miles along it
    std::vector<float> busy_;    // by road
    OneWayRoads oneWay_;
};
