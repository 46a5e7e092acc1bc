/*
 * Turns one merged road into the points the road files hold. Every node that carries another
 * road's number or a landmark is kept, and so are both ends. The Douglas-Peucker pass then keeps
 * the other nodes that are needed to stay within the side and height tolerances. PointsFit checks
 * the result against the point limit and the distance field, and runs densifying on a copy.
 */
#include "osm/road_points.h"

#include <algorithm>
#include <cmath>

#include "roads/densify.h"

namespace {

// Miles per degree of latitude; longitude is scaled by the cosine of the latitude.
constexpr double kMilesPerDegree = 69.09;
constexpr double kMaxFieldMiles = 999.99;

// How far node i lies off the chord a-b, as a share of the tolerances (above 1: it must stay).
double offChord(const NetRoad& r, const std::vector<double>& miles, size_t a, size_t b, size_t i) {
    // Uses a flat projection at a's latitude. Clamping t measures points beyond the chord's ends
    // to the nearer end. For height: with a at 0 mi and 100 ft, b at 1 mi and 200 ft, a node at
    // 0.25 mi and 130 ft is expected at 125 ft. It is 5 ft off, which gives 0.5 of the tolerance.
    const double k = std::cos(Radians(r.at[a].lat)) * kMilesPerDegree;
    const double bx = (r.at[b].lon - r.at[a].lon) * k, by = (r.at[b].lat - r.at[a].lat) * kMilesPerDegree;
    const double px = (r.at[i].lon - r.at[a].lon) * k, py = (r.at[i].lat - r.at[a].lat) * kMilesPerDegree;
    const double len2 = bx * bx + by * by;
    const double t = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0, 1.0) : 0.0;
    const double side = std::hypot(px - t * bx, py - t * by);
    const double span = miles[b] - miles[a];
    const double share = span > 0 ? (miles[i] - miles[a]) / span : 0.0;
    const double height = std::fabs(r.feet[i] - (r.feet[a] + share * (r.feet[b] - r.feet[a])));
    return std::max(side / kSideToleranceMiles, height / kHeightToleranceFeet);
}

Road_Point pointAt(const NetRoad& r, const std::vector<double>& miles, size_t i, int id) {
    Road_Point p;
    p.Id = static_cast<int16_t>(id);
    // X is stored as degrees west, hence the sign change.
    p.X = static_cast<float>(-r.at[i].lon);
    p.Y = static_cast<float>(r.at[i].lat);
    p.Dist = static_cast<float>(miles[i]);
    p.Elev = static_cast<float>(r.feet[i]);
    return p;
}

// The Ids a node carries on this road: the roads met there, then its landmarks.
std::vector<int> idsAt(int64_t node, int self, const PointContext& ctx) {
    std::vector<int> ids;
    const auto s = ctx.shared.find(node);
    if (s != ctx.shared.end())
        for (int other : s->second)
            if (other != self) ids.push_back(ctx.numberOf[static_cast<size_t>(other)]);
    // Only the road numbers are sorted; landmarks follow in their stored order.
    std::sort(ids.begin(), ids.end());
    const auto l = ctx.landmarks.find(node);
    if (l != ctx.landmarks.end())
        for (const LandmarkAt& m : l->second)
            if (m.road == self) ids.push_back(m.number);
    return ids;
}

}  // namespace

void SimplifyBetweenKept(std::vector<bool>& keep,
                         const std::function<double(size_t a, size_t b, size_t i)>& off) {
    std::vector<std::pair<size_t, size_t>> spans;
    size_t last = 0;
    for (size_t i = 1; i < keep.size(); ++i) {
        if (!keep[i]) continue;
        spans.emplace_back(last, i);
        last = i;
    }
    while (!spans.empty()) {
        const auto [a, b] = spans.back();
        spans.pop_back();
        // Starting at 1 means only points beyond tolerance split a span. at stays 0 when none
        // does, since index 0 never lies inside a span.
        double worst = 1;
        size_t at = 0;
        for (size_t i = a + 1; i < b; ++i) {
            const double e = off(a, b, i);
            if (e > worst) {
                worst = e;
                at = i;
            }
        }
        if (at == 0) continue;
        keep[at] = true;
        spans.emplace_back(a, at);
        spans.emplace_back(at, b);
    }
}

std::vector<Road_Point> BuildRoadPoints(const std::vector<NetRoad>& roads, int self,
                                        const PointContext& ctx) {
    const NetRoad& r = roads[static_cast<size_t>(self)];
    const size_t n = r.nodes.size();
    const std::vector<double> miles = MilesAlong(r.at);
    std::vector<std::vector<int>> ids(n);
    std::vector<bool> keep(n, false);
    // Both ends are always kept.
    keep.front() = keep.back() = true;
    for (size_t i = 0; i < n; ++i) {
        ids[i] = idsAt(r.nodes[i], self, ctx);
        if (!ids[i].empty()) keep[i] = true;
    }
    SimplifyBetweenKept(keep, [&](size_t a, size_t b, size_t i) { return offChord(r, miles, a, b, i); });
    std::vector<Road_Point> pts;
    for (size_t i = 0; i < n; ++i) {
        if (!keep[i]) continue;
        // A node with several Ids gives several points at the same place, one per Id.
        if (ids[i].empty()) pts.push_back(pointAt(r, miles, i, 1));
        for (int id : ids[i]) pts.push_back(pointAt(r, miles, i, id));
    }
    return pts;
}

bool PointsFit(const std::vector<Road_Point>& pts) {
    // Dist grows along the road, so the last point holds the largest distance.
    if (pts.size() > static_cast<size_t>(kMaxRoadPoints) || pts.back().Dist > kMaxFieldMiles) return false;
    RoadEntry road;
    road.Pts = pts;
    std::vector<Road_Point> scratch;
    return DensifyRoad(road, scratch);
}
