#include "routes/road_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const RoadEntry& entryOf(const RoadDatabase& roads, int n) {
    return roads.Road[static_cast<size_t>(n)];
}

bool rideable(const RoadDatabase& roads, int n) {
    return roads.HasPoints(n) && entryOf(roads, n).Kind == 1;
}

// The k-th point (1-based count) of `road` whose Id is `id`; 0 when it has fewer.
int nthPointWithId(const RoadEntry& road, int id, int k) {
    for (int i = 1; i <= road.Npts(); ++i)
        if (road.Point(i).Id == id && --k == 0) return i;
    return 0;
}

float median(std::vector<float> values) {
    if (values.empty()) return 0;
    const auto mid = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    return *mid;
}

}  // namespace

RoadGraph::RoadGraph(const RoadDatabase& roads)
    : first_(kMaxEntry + 1, 0),
      count_(kMaxEntry + 1, 0),
      length_(kMaxEntry + 1, 0),
      busy_(kMaxEntry + 1, 0),
      oneWay_(roads.One_Way) {
    for (int n : roads.Road_List)
        if (rideable(roads, n) && count_[static_cast<size_t>(n)] == 0) addRoad(roads, n);
    joinCrossings(roads);
    rateRoads();
}

// The spots of one road, with the miles and climbing between neighbours summed as the walker does:
// over the surveyed points (Id above 0) only, distance by their survey marks, climbing by their rises.
void RoadGraph::addRoad(const RoadDatabase& roads, int road) {
    const RoadEntry& r = entryOf(roads, road);
    const int first = SpotCount();
    first_[static_cast<size_t>(road)] = first;
    double miles = 0, up = 0, down = 0;
    std::vector<double> atMiles, atUp, atDown;  // the running sums at each spot
    int lastSurveyed = 0;
    std::vector<int> seen(kMaxEntry + 1, 0);
    for (int i = 1; i <= r.Npts(); ++i) {
        const Road_Point& p = r.Point(i);
        if (p.Id <= 0) continue;
        if (lastSurveyed > 0) {
            const Road_Point& q = r.Point(lastSurveyed);
            miles += std::fabs(p.Dist - q.Dist);
            const double rise = static_cast<double>(p.Elev) - q.Elev;
            (rise > 0 ? up : down) += std::fabs(rise);
        }
        lastSurveyed = i;
        if (p.Id < 2 || p.Id > kMaxEntry) continue;
        GraphSpot s;
        s.road = road;
        s.pt = i;
        s.id = p.Id;
        s.occurrence = ++seen[static_cast<size_t>(p.Id)];
        s.turnsAway = rideable(roads, p.Id) && p.Id != road;
        spots_.push_back(s);
        atMiles.push_back(miles);
        atUp.push_back(up);
        atDown.push_back(down);
    }
    for (size_t k = 1; k < atMiles.size(); ++k) {
        GraphSpot& a = spots_[static_cast<size_t>(first) + k - 1];
        GraphSpot& b = spots_[static_cast<size_t>(first) + k];
        a.next[kAlongRoad] = first + static_cast<int>(k);
        b.next[kBackRoad] = first + static_cast<int>(k) - 1;
        a.miles[kAlongRoad] = b.miles[kBackRoad] = static_cast<float>(atMiles[k] - atMiles[k - 1]);
        a.climb[kAlongRoad] = static_cast<float>(atUp[k] - atUp[k - 1]);
        b.climb[kBackRoad] = static_cast<float>(atDown[k] - atDown[k - 1]);
    }
    count_[static_cast<size_t>(road)] = SpotCount() - first;
    length_[static_cast<size_t>(road)] = static_cast<float>(miles);
}

// A crossing's k-th point on one road is joined to the k-th point on the other, as the walker turns.
void RoadGraph::joinCrossings(const RoadDatabase& roads) {
    for (GraphSpot& s : spots_) {
        if (!s.turnsAway || s.occurrence > 2) continue;
        const int pt = nthPointWithId(entryOf(roads, s.id), s.road, s.occurrence);
        if (pt > 0) s.joined = SpotAt(s.id, pt);
    }
}

// No road file says which roads are main roads; long roads with many crossroads are taken as the busy
// ones: each measure against three times the region's middle road, the two averaged.
void RoadGraph::rateRoads() {
    std::vector<float> lengths, crossings;
    for (size_t n = 0; n < count_.size(); ++n) {
        if (count_[n] == 0) continue;
        lengths.push_back(length_[n]);
        crossings.push_back(static_cast<float>(count_[n]));
    }
    const float midLength = std::max(median(lengths), 0.01f);
    const float midCrossings = std::max(median(crossings), 1.0f);
    for (size_t n = 0; n < count_.size(); ++n) {
        if (count_[n] == 0) continue;
        const float byLength = std::min(1.0f, length_[n] / (3 * midLength));
        const float byCrossings = std::min(1.0f, static_cast<float>(count_[n]) / (3 * midCrossings));
        busy_[n] = (byLength + byCrossings) / 2;
    }
}

int RoadGraph::SpotAt(int road, int pt) const {
    if (road < 0 || road > kMaxEntry) return -1;
    const int first = first_[static_cast<size_t>(road)];
    const auto begin = spots_.begin() + first;
    const auto end = begin + count_[static_cast<size_t>(road)];
    const auto it = std::lower_bound(begin, end, pt, [](const GraphSpot& s, int p) { return s.pt < p; });
    return it != end && it->pt == pt ? static_cast<int>(it - spots_.begin()) : -1;
}

int RoadGraph::SpotNamed(int road, int entry) const {
    if (road < 0 || road > kMaxEntry) return -1;
    const int first = first_[static_cast<size_t>(road)];
    const int wanted = entry < 0 ? 2 : 1;
    for (int s = first; s < first + count_[static_cast<size_t>(road)]; ++s)
        if (Spot(s).id == std::abs(entry) && Spot(s).occurrence == wanted) return s;
    return -1;
}

bool RoadGraph::Addressable(int s) const {
    const GraphSpot& spot = Spot(s);
    return spot.occurrence <= 2 && (!spot.turnsAway || spot.joined >= 0);
}

int16_t RoadGraph::EntryAt(int s) const {
    const GraphSpot& spot = Spot(s);
    return static_cast<int16_t>(spot.occurrence >= 2 ? -spot.id : spot.id);
}

float RoadGraph::Busy(int road) const {
    return road >= 0 && road <= kMaxEntry ? busy_[static_cast<size_t>(road)] : 0;
}

bool RoadGraph::Against(int s, int dir) const {
    const GraphSpot& spot = Spot(s);
    const int n = spot.next[dir];
    return n >= 0 && oneWay_.Against(spot.road, spot.pt, Spot(n).pt);
}
