#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/track.h"
#include "routes/road_graph.h"

// Finding the way along the roads from where a route stands to a spot, as the route entries a rider
// would have chosen crossroad by crossroad.

enum class WayPreference { Shortest, LeastClimbing, Quiet };

// Where a leg starts: the spot the route walker stands at, and how it got there (the spot and the
// direction it arrived along that spot's road), so that turning straight back counts as a U-turn.
struct WayStart {
    int spot = -1;
    int arrivedSpot = -1;  // -1: the route has only begun, any direction is fine
    int arrivedDir = kAlongRoad;
};

// The start of a route that begins at `spot`.
WayStart WayStartAt(int spot);
// Where the traced route in `track` stands (its Cur_Road and Cur_Pt) and how it came there; spot -1
// when that point is no spot of the graph.
WayStart WayStartOf(const RoadGraph& graph, const TrackState& track);

struct Leg {
    std::vector<int16_t> entries;  // empty when no way was found
    double miles = 0;
    double climb = 0;
    std::vector<int> segments;  // the stretches ridden (see WayFinder::SegmentOf), in riding order
    int endSpot = -1;           // where the walker stands at the end (on the road it turned onto)
    int arrivedSpot = -1;       // and how it arrived there
    int arrivedDir = kAlongRoad;
    std::string problem;  // why there is no leg, as the end of a sentence
};

class WayFinder {
  public:
    explicit WayFinder(const RoadGraph& graph);

    // The way from `start` to `target` (either spot of its crossroad), least costly for `prefer`.
    // `penalty`, when given, adds that many cost miles per mile to each stretch (indexed by SegmentOf)
    // so that a loop's way home avoids its way out.
    Leg Find(const WayStart& start, int target, WayPreference prefer,
             const std::vector<float>* penalty = nullptr);

    // Every spot reachable from `start` with its cost by plain distance (U-turns dear): the loop search
    // picks its turning points from these. Unreachable spots cost -1.
    std::vector<double> DistancesFrom(const WayStart& start);

    // The index of the stretch of road from spot `s` to its neighbour in direction `dir`, the same for
    // both directions; SegmentCount() of them.
    static int SegmentOf(const RoadGraph& graph, int s, int dir);
    int SegmentCount() const { return graph_.SpotCount(); }

  private:
    double cost(int s, int dir, WayPreference prefer, const std::vector<float>* penalty) const;
    void reset();
    void push(int state, double d, int from, int via);
    void relaxFrom(int spot, int arrivedDir, int state, WayPreference prefer,
                   const std::vector<float>* penalty);
    void search(const WayStart& start, int target, WayPreference prefer, const std::vector<float>* penalty);
    Leg legTo(const WayStart& start, int state);
    // The settled state at the target's crossroad after a search; -1 when it was not reached.
    int settledAt(int target) const;

    // What the search knows of one state (a spot, and the direction it was reached in), kept together
    // so that a visit touches one place in memory.
    struct State {
        double dist = 0;
        int stamp = 0;  // the search that set it; older ones count as unset
        int parent = -1;
        int via = -1;  // the spot left to reach it
        bool done = false;
    };
    bool settled(int x) const {
        const State& st = states_[static_cast<size_t>(x)];
        return st.stamp == round_ && st.done;
    }

    const RoadGraph& graph_;
    bool uTurns_ = true;  // whether this search may turn back in the middle of a road
    std::vector<State> states_;
    int round_ = 0;
    std::vector<std::pair<double, int>> heap_;
};
