#include "routes/way_finder.h"

#include <algorithm>
#include <functional>

namespace {

// A U-turn in the middle of a road is taken only when there is no other way.
constexpr double kUTurnCost = 1000;
// Each change of road costs a little, so that of two equal ways the one with fewer entries wins.
constexpr double kTurnCost = 0.002;
// Least climbing: 50 ft of climbing weighs as much as a mile of riding.
constexpr double kFeetPerMile = 50;
// Quiet: the busiest roads count three times their length.
constexpr double kBusyWeight = 2;

struct Move {
    int from;  // the spot left
    int dir;   // along its road
};

}  // namespace

WayStart WayStartAt(int spot) {
    WayStart start;
    start.spot = spot;
    return start;
}

WayStart WayStartOf(const RoadGraph& graph, const TrackState& track) {
    WayStart start = WayStartAt(graph.SpotAt(track.Cur_Road, track.Cur_Pt));
    const int k = track.Track_Count;
    if (start.spot < 0 || k < 3) return start;
    // The walk before the junction ended at the junction's point on the road it came along.
    const TrackPoint& last = track.P[static_cast<size_t>(k - 1)];
    const TrackPoint& before = track.P[static_cast<size_t>(k - 2)];
    if (last.Road != before.Road || last.Pt == before.Pt) return start;
    const int arrived = graph.SpotAt(last.Road, last.Pt);
    if (arrived < 0) return start;
    start.arrivedSpot = arrived;
    start.arrivedDir = last.Pt > before.Pt ? kAlongRoad : kBackRoad;
    return start;
}

WayFinder::WayFinder(const RoadGraph& graph) : graph_(graph) {
    states_.resize(static_cast<size_t>(graph.SpotCount()) * 2 + 1);
}

int WayFinder::SegmentOf(const RoadGraph& graph, int s, int dir) {
    return dir == kAlongRoad ? s : graph.Spot(s).next[kBackRoad];
}

double WayFinder::cost(int s, int dir, WayPreference prefer, const std::vector<float>* penalty) const {
    const GraphSpot& spot = graph_.Spot(s);
    const double miles = spot.miles[dir];
    double c = miles;
    if (prefer == WayPreference::LeastClimbing) c += spot.climb[dir] / kFeetPerMile;
    if (prefer == WayPreference::Quiet) c += miles * kBusyWeight * graph_.Busy(spot.road);
    if (penalty) c += miles * (*penalty)[static_cast<size_t>(SegmentOf(graph_, s, dir))];
    return c;
}

void WayFinder::reset() {
    ++round_;
    heap_.clear();
}

void WayFinder::push(int state, double d, int from, int via) {
    State& st = states_[static_cast<size_t>(state)];
    if (st.stamp == round_ && (st.done || st.dist <= d)) return;
    if (st.stamp != round_) st.done = false;
    st.stamp = round_;
    st.dist = d;
    st.parent = from;
    st.via = via;
    heap_.emplace_back(-d, state);
    std::push_heap(heap_.begin(), heap_.end());
}

// From the crossroad of `spot`, arrived along its road in `arrivedDir` (-1: not arrived, the start):
// on along either road of the crossroad, in either direction.
void WayFinder::relaxFrom(int spot, int arrivedDir, int state, WayPreference prefer,
                          const std::vector<float>* penalty) {
    const double here = states_[static_cast<size_t>(state)].dist;
    const int ways[2] = {spot, graph_.Spot(spot).joined};
    for (int t : ways) {
        if (t < 0) continue;
        for (int dir : {kAlongRoad, kBackRoad}) {
            const int n = graph_.Spot(t).next[dir];
            if (n < 0 || graph_.Against(t, dir)) continue;
            const bool uTurn = t == spot && arrivedDir >= 0 && dir != arrivedDir;
            if (uTurn && (!uTurns_ || !graph_.Addressable(spot))) continue;
            const double c =
                here + cost(t, dir, prefer, penalty) + (uTurn ? kUTurnCost : 0) + (t != spot ? kTurnCost : 0);
            push(n * 2 + dir, c, state, t);
        }
    }
}

void WayFinder::search(const WayStart& start, int target, WayPreference prefer,
                       const std::vector<float>* penalty) {
    reset();
    const int virtualStart = graph_.SpotCount() * 2;
    const int seed = start.arrivedSpot >= 0 ? start.arrivedSpot * 2 + start.arrivedDir : virtualStart;
    push(seed, 0, -1, -1);
    const int otherTarget = target >= 0 ? graph_.Spot(target).joined : -1;
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end());
        const int x = heap_.back().second;
        heap_.pop_back();
        State& st = states_[static_cast<size_t>(x)];
        if (st.done) continue;
        st.done = true;
        const int spot = x == virtualStart ? start.spot : x / 2;
        if (x != seed && (spot == target || spot == otherTarget)) return;
        relaxFrom(spot, x == virtualStart ? -1 : x % 2, x, prefer, penalty);
    }
}

Leg WayFinder::Find(const WayStart& start, int target, WayPreference prefer,
                    const std::vector<float>* penalty) {
    Leg leg;
    if (start.spot < 0 || target < 0 || !graph_.Addressable(target)) {
        leg.problem = "there is no crossroad or landmark to route from or to there.";
        return leg;
    }
    if (start.spot == target || start.spot == graph_.Spot(target).joined) {
        leg.problem = "the route already stands there.";
        return leg;
    }
    // A U-turn is taken only when there is no way without one: most legs need a single search that
    // never considers one.
    for (bool uTurns : {false, true}) {
        uTurns_ = uTurns;
        search(start, target, prefer, penalty);
        const int reached = settledAt(target);
        if (reached >= 0) {
            uTurns_ = true;
            return legTo(start, reached);
        }
    }
    uTurns_ = true;
    leg.problem = "no roads join the route to there (they are separate pieces of the network, or one-way).";
    return leg;
}

int WayFinder::settledAt(int target) const {
    for (int s : {target, graph_.Spot(target).joined}) {
        if (s < 0) continue;
        int best = -1;
        for (int x : {s * 2, s * 2 + 1})
            if (settled(x) &&
                (best < 0 || states_[static_cast<size_t>(x)].dist < states_[static_cast<size_t>(best)].dist))
                best = x;
        if (best >= 0) return best;
    }
    return -1;
}

std::vector<double> WayFinder::DistancesFrom(const WayStart& start) {
    std::vector<double> out(static_cast<size_t>(graph_.SpotCount()), -1);
    if (start.spot < 0) return out;
    search(start, -1, WayPreference::Shortest, nullptr);
    for (size_t s = 0; s < out.size(); ++s) {
        for (size_t x : {s * 2, s * 2 + 1})
            if (settled(static_cast<int>(x)) && (out[s] < 0 || states_[x].dist < out[s]))
                out[s] = states_[x].dist;
    }
    return out;
}

// The moves of the way found to `state`, turned into the entries the walker needs: one where the way
// changes road, one where it turns back on a road, and one where it ends.
Leg WayFinder::legTo(const WayStart& start, int state) {
    std::vector<Move> moves;
    for (int x = state; states_[static_cast<size_t>(x)].via >= 0; x = states_[static_cast<size_t>(x)].parent)
        moves.push_back({states_[static_cast<size_t>(x)].via, x % 2});
    std::reverse(moves.begin(), moves.end());

    Leg leg;
    int cur = start.spot;
    int road = graph_.Spot(cur).road;
    int curDir =
        start.arrivedSpot >= 0 && graph_.Spot(start.arrivedSpot).road == road ? start.arrivedDir : -1;
    for (const Move& m : moves) {
        const GraphSpot& from = graph_.Spot(m.from);
        if (from.road != road) {
            leg.entries.push_back(graph_.EntryAt(cur));
            road = from.road;
        } else if (curDir >= 0 && m.dir != curDir) {
            leg.entries.push_back(graph_.EntryAt(cur));
            if (graph_.Spot(cur).turnsAway) leg.entries.push_back(graph_.EntryAt(graph_.Spot(cur).joined));
        }
        leg.miles += from.miles[m.dir];
        leg.climb += from.climb[m.dir];
        leg.segments.push_back(SegmentOf(graph_, m.from, m.dir));
        cur = from.next[m.dir];
        curDir = m.dir;
    }
    leg.entries.push_back(graph_.EntryAt(cur));
    leg.arrivedSpot = cur;
    leg.arrivedDir = curDir < 0 ? kAlongRoad : curDir;
    leg.endSpot = graph_.Spot(cur).turnsAway ? graph_.Spot(cur).joined : cur;
    return leg;
}
