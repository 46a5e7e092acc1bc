#include "osm/road_network.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Where a road meets its own carriageways, it goes on along the one that turns less than this (degrees);
// the other carriageway, coming back the other way, turns about 180.
constexpr double kMostCarriagewayTurn = 60;

// A node listed twice in a row adds nothing and would read as the way meeting itself.
void dropRepeats(WayInput& w) {
    size_t k = 0;
    for (size_t i = 0; i < w.nodes.size(); ++i) {
        if (k > 0 && w.nodes[k - 1] == w.nodes[i]) continue;
        w.nodes[k] = w.nodes[i];
        w.at[k] = w.at[i];
        ++k;
    }
    w.nodes.resize(k);
    w.at.resize(k);
}

void reverseWay(WayInput& w) {
    std::reverse(w.nodes.begin(), w.nodes.end());
    std::reverse(w.at.begin(), w.at.end());
}

// The ways of one name, joined where exactly two of their ends meet.
class NameMerger {
  public:
    explicit NameMerger(std::vector<WayInput*> ways) : ways_(std::move(ways)), used_(ways_.size()) {
        for (size_t i = 0; i < ways_.size(); ++i) {
            ends_[ways_[i]->nodes.front()].push_back(i);
            ends_[ways_[i]->nodes.back()].push_back(i);
        }
    }

    std::vector<NetRoad> Roads() {
        std::vector<NetRoad> out;
        for (size_t i = 0; i < ways_.size(); ++i)
            if (!used_[i]) out.push_back(grow(i));
        return out;
    }

  private:
    // The way that continues road `r` at `node` (its back, or its front): the one other unused way
    // with an end there when just two ends meet; where a road splits into one-way carriageways (or they
    // join again), the way that may be ridden on in the road's direction and turns least.
    long partner(const NetRoad& r, int64_t node, size_t self, bool front) const {
        const auto it = ends_.find(node);
        if (it == ends_.end()) return -1;
        const std::vector<size_t>& list = it->second;
        if (list.size() == 2) {
            const size_t other = list[0] == self ? list[1] : list[0];
            return other == self || used_[other] ? -1 : static_cast<long>(other);
        }
        bool carriageways = false;
        for (size_t w : list) carriageways = carriageways || ways_[w]->oneway != 0;
        if (!carriageways) return -1;  // a fork of two-way roads: nothing joins there
        // The road's direction out through the node: the way to take leaves the node the same way.
        const GeoPoint in = front ? heading(r.at[1], r.at[0]) : heading(r.at[r.at.size() - 2], r.at.back());
        long best = -1;
        double bestTurn = kMostCarriagewayTurn;
        for (size_t w : list) {
            const WayInput& way = *ways_[w];
            if (w == self || used_[w] || way.nodes.front() == way.nodes.back()) continue;
            const bool fits = front ? way.nodes.back() == node : way.nodes.front() == node;
            if (!fits && way.oneway != 0) continue;
            // The way's own direction away from the node (towards it when extending at the front).
            const bool startsHere = way.nodes.front() == node;
            const GeoPoint away = startsHere ? heading(way.at[0], way.at[1])
                                             : heading(way.at[way.at.size() - 1], way.at[way.at.size() - 2]);
            const double turn = angle(in, away);
            if (turn < bestTurn) bestTurn = turn, best = static_cast<long>(w);
        }
        return best;
    }

    // A direction on the ground (east, north), near enough for the angle between two short pieces.
    static GeoPoint heading(GeoPoint from, GeoPoint to) {
        return {(to.lon - from.lon) * std::cos(Radians(from.lat)), to.lat - from.lat};
    }

    static double angle(GeoPoint a, GeoPoint b) {
        const double dot = a.lon * b.lon + a.lat * b.lat, cross = a.lon * b.lat - a.lat * b.lon;
        return std::fabs(std::atan2(cross, dot)) * 180 / kPi;
    }

    void append(NetRoad& r, const WayInput& w, bool front) {
        if (front) {
            r.nodes.insert(r.nodes.begin(), w.nodes.begin(), w.nodes.end() - 1);
            r.at.insert(r.at.begin(), w.at.begin(), w.at.end() - 1);
        } else {
            r.nodes.insert(r.nodes.end(), w.nodes.begin() + 1, w.nodes.end());
            r.at.insert(r.at.end(), w.at.begin() + 1, w.at.end());
        }
        // One-way ways are never turned round while joining, so all of them run the road's way.
        const bool piece = w.oneway != 0;
        r.mixedOneway = r.mixedOneway || piece != r.oneway;
        r.oneway = r.oneway && piece;
        r.cls = std::min(r.cls, w.cls);
    }

    // Extends at the back (or the front) while a partner fits; stops when the road closes on itself.
    void extend(NetRoad& r, size_t last, bool front) {
        while (r.nodes.front() != r.nodes.back()) {
            const int64_t node = front ? r.nodes.front() : r.nodes.back();
            const long p = partner(r, node, last, front);
            if (p < 0) return;
            WayInput& w = *ways_[static_cast<size_t>(p)];
            const bool fits = front ? w.nodes.back() == node : w.nodes.front() == node;
            if (!fits && w.oneway != 0) return;
            if (!fits) reverseWay(w);
            used_[static_cast<size_t>(p)] = true;
            append(r, w, front);
            last = static_cast<size_t>(p);
        }
    }

    NetRoad grow(size_t seed) {
        used_[seed] = true;
        const WayInput& w = *ways_[seed];
        NetRoad r;
        r.name = w.name;
        r.cls = w.cls;
        r.oneway = w.oneway != 0;
        r.nodes = w.nodes;
        r.at = w.at;
        extend(r, seed, false);
        extend(r, seed, true);
        return r;
    }

    std::vector<WayInput*> ways_;
    std::vector<bool> used_;
    std::unordered_map<int64_t, std::vector<size_t>> ends_;
};

}  // namespace

double NetRoad::Miles() const {
    return PathMiles(at);
}

std::vector<NetRoad> MergeWays(std::vector<WayInput> ways) {
    std::map<std::string, std::vector<WayInput*>> byName;
    for (WayInput& w : ways) {
        dropRepeats(w);
        if (w.nodes.size() < 2) continue;
        if (w.oneway < 0) {
            reverseWay(w);
            w.oneway = 1;
        }
        byName[w.name].push_back(&w);
    }
    std::vector<NetRoad> roads;
    for (auto& group : byName) {
        for (NetRoad& r : NameMerger(group.second).Roads()) roads.push_back(std::move(r));
    }
    return roads;
}

NodeRoads SharedNodes(const std::vector<NetRoad>& roads) {
    NodeRoads all;
    for (size_t i = 0; i < roads.size(); ++i) {
        for (int64_t n : roads[i].nodes) {
            auto& list = all[n];
            if (list.empty() || list.back() != static_cast<int>(i)) list.push_back(static_cast<int>(i));
        }
    }
    NodeRoads shared;
    for (auto& entry : all)
        if (entry.second.size() > 1) shared.emplace(entry.first, std::move(entry.second));
    return shared;
}

void SplitRoad(std::vector<NetRoad>& roads, const SplitPlace& place, int64_t& madeNode) {
    NetRoad& r = roads[place.road];
    size_t k = (place.from + place.to) / 2;
    if (place.to - place.from < 2) {
        const size_t i = place.from;
        const GeoPoint a = r.at[i], b = r.at[i + 1];
        const auto pos = static_cast<long>(i + 1);
        r.nodes.insert(r.nodes.begin() + pos, madeNode--);
        r.at.insert(r.at.begin() + pos, GeoPoint{(a.lon + b.lon) / 2, (a.lat + b.lat) / 2});
        if (!r.feet.empty()) r.feet.insert(r.feet.begin() + pos, (r.feet[i] + r.feet[i + 1]) / 2);
        k = i + 1;
    }
    NetRoad second;
    second.name = r.name;
    second.cls = r.cls;
    second.oneway = r.oneway;
    second.mixedOneway = r.mixedOneway;
    second.origin = r.origin;
    const auto from = static_cast<long>(k);
    second.nodes.assign(r.nodes.begin() + from, r.nodes.end());
    second.at.assign(r.at.begin() + from, r.at.end());
    if (!r.feet.empty()) second.feet.assign(r.feet.begin() + from, r.feet.end());
    r.nodes.resize(k + 1);
    r.at.resize(k + 1);
    if (!r.feet.empty()) r.feet.resize(k + 1);
    roads.push_back(std::move(second));
}

namespace {

// A node the road passes twice: split half-way between the two passes.
bool selfRevisit(const NetRoad& r, SplitPlace& at) {
    std::unordered_map<int64_t, size_t> seen;
    for (size_t i = 0; i < r.nodes.size(); ++i) {
        const auto [it, fresh] = seen.emplace(r.nodes[i], i);
        if (!fresh) {
            at.from = it->second;
            at.to = i;
            return true;
        }
    }
    return false;
}

// For road i: the node indices where it meets each other road, in its own order.
std::map<int, std::vector<size_t>> meetings(const NetRoad& r, int self, const NodeRoads& shared) {
    std::map<int, std::vector<size_t>> out;
    for (size_t k = 0; k < r.nodes.size(); ++k) {
        const auto it = shared.find(r.nodes[k]);
        if (it == shared.end()) continue;
        for (int other : it->second)
            if (other != self) out[other].push_back(k);
    }
    return out;
}

}  // namespace

std::vector<SplitPlace> CrossingConflicts(const std::vector<NetRoad>& roads, const NodeRoads& shared) {
    std::vector<SplitPlace> splits;
    std::vector<bool> marked(roads.size());
    for (size_t i = 0; i < roads.size(); ++i) {
        SplitPlace at{i, 0, 0};
        if (selfRevisit(roads[i], at)) {
            splits.push_back(at);
            marked[i] = true;
        }
    }
    if (!splits.empty()) return splits;  // pairs are judged once every road is simple
    std::vector<std::map<int, std::vector<size_t>>> meet(roads.size());
    for (size_t i = 0; i < roads.size(); ++i) meet[i] = meetings(roads[i], static_cast<int>(i), shared);
    for (size_t a = 0; a < roads.size(); ++a) {
        for (const auto& [b, posA] : meet[a]) {
            if (static_cast<size_t>(b) <= a || posA.size() < 2) continue;
            const auto& posB = meet[static_cast<size_t>(b)].at(static_cast<int>(a));
            bool same = posA.size() <= 2 && posA.size() == posB.size();
            for (size_t k = 0; same && k < posA.size(); ++k)
                same = roads[a].nodes[posA[k]] == roads[static_cast<size_t>(b)].nodes[posB[k]];
            if (same) continue;
            // Split the longer of the two between its first two meetings.
            const bool splitA = roads[a].nodes.size() >= roads[static_cast<size_t>(b)].nodes.size();
            const size_t s = splitA ? a : static_cast<size_t>(b);
            const auto& pos = splitA ? posA : posB;
            if (marked[s]) continue;
            marked[s] = true;
            splits.push_back({s, pos[0], pos[1]});
        }
    }
    return splits;
}
