/*
 * Lets a route generator move over the road database the way a stored route is written. MovesFrom
 * lists each entry a route could name next from a (road, point) position. FindPoint and
 * OccurrenceOf match repeated Ids by their order along a road, and SamePlace checks that a turn
 * lands where it starts. ShortestTo runs a fewest-miles search over those moves and rebuilds the
 * move list by following back-links from the goal to the start.
 */
#include "tools/rwgen_route_walk.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <queue>

namespace {

constexpr int kFirstNamedEntry = 11;  // Ids below are plain or reserved surveyed points
constexpr float kSamePlace = 1e-4f;   // degrees

}  // namespace

// Counts matching Ids in road order and returns the index where the count reaches `occurrence`.
// For Ids 5, 40, 7, 40, asking for id 40 occurrence 2 gives 4. An occurrence below 1 never
// matches.
int RoadWalker::FindPoint(int n, int id, int occurrence) const {
    int seen = 0;
    const RoadEntry& r = road(n);
    for (int i = 1; i <= r.Npts(); ++i)
        if (r.Point(i).Id == id && ++seen == occurrence) return i;
    return 0;
}

// The count includes `pt` itself, so a first appearance gives 1. For Ids 40, 7, 40 and pt 3 the
// answer is 2.
int RoadWalker::OccurrenceOf(int n, int pt) const {
    const RoadEntry& r = road(n);
    int seen = 0;
    for (int i = 1; i <= pt; ++i)
        if (r.Point(i).Id == r.Point(pt).Id) ++seen;
    return seen;
}

bool RoadWalker::SamePlace(const WalkState& a, const WalkState& b) const {
    const Road_Point& p = Point(a);
    const Road_Point& q = Point(b);
    // Each axis is tested on its own, so the tolerance is a square box in degrees, not a distance.
    return std::fabs(p.X - q.X) < kSamePlace && std::fabs(p.Y - q.Y) < kSamePlace;
}

std::vector<WalkMove> RoadWalker::MovesFrom(const WalkState& at) const {
    std::vector<WalkMove> moves;
    const RoadEntry& r = road(at.road);
    for (int j = 1; j <= r.Npts(); ++j) {
        const int id = r.Point(j).Id;
        if (j == at.pt || id < kFirstNamedEntry || !roads_.ValidEntry(id)) continue;
        const int occurrence = OccurrenceOf(at.road, j);
        // Only a first or second appearance can be written as an entry (positive or negative), so
        // a third is never offered.
        if (occurrence > 2) continue;
        WalkMove move;
        move.entry = static_cast<int16_t>(occurrence == 2 ? -id : id);
        // Miles come from the cumulative survey Dist, taken as absolute so riding either way along
        // the road is positive.
        move.miles = std::fabs(r.Point(j).Dist - r.Point(at.pt).Dist);
        move.to = {at.road, j};
        move.alongPt = j;
        const RoadEntry& other = road(id);
        // When the entry is itself a road, the move crosses onto it at that road's point naming
        // this road in the same occurrence. Otherwise the rider stays on this road at point j.
        if (other.Kind == 1 && other.Npts() > 0) {
            // Tracing joins the new road at its point of the same occurrence: it must be this place.
            const int q = FindPoint(id, at.road, occurrence);
            if (q == 0 || !SamePlace({at.road, j}, {id, q})) continue;
            move.to = {id, q};
            move.turns = true;
        }
        moves.push_back(move);
    }
    return moves;
}

// Dijkstra over (road, point) keys: `best` holds the lowest miles found so far and `cameBy` holds
// the key and move that reached each key. The start key itself is never accepted as the goal, so a
// found path always has at least one move.
std::optional<std::vector<WalkMove>> RoadWalker::ShortestTo(
    const WalkState& from, const std::function<bool(const WalkState&)>& goal) const {
    using Key = std::pair<int, int>;
    std::map<Key, float> best;
    std::map<Key, std::pair<Key, WalkMove>> cameBy;
    using Item = std::pair<float, Key>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    const Key start{from.road, from.pt};
    best[start] = 0;
    open.push({0, start});
    while (!open.empty()) {
        const auto [miles, key] = open.top();
        open.pop();
        // A queue entry whose miles exceed the best known for its key is stale, left behind by a
        // later improvement, and is skipped.
        if (miles > best[key]) continue;
        const WalkState at{key.first, key.second};
        if (key != start && goal(at)) {
            std::vector<WalkMove> path;
            // Follows the back-links from the goal to the start, inserting at the front so the
            // moves come out in riding order.
            for (Key k = key; k != start; k = cameBy[k].first) path.insert(path.begin(), cameBy[k].second);
            return path;
        }
        for (const WalkMove& m : MovesFrom(at)) {
            const Key next{m.to.road, m.to.pt};
            const float total = miles + m.miles;
            auto found = best.find(next);
            // Equal totals do not replace a known route, so the first one found wins ties.
            if (found != best.end() && found->second <= total) continue;
            best[next] = total;
            cameBy[next] = {key, m};
            open.push({total, next});
        }
    }
    return std::nullopt;
}
