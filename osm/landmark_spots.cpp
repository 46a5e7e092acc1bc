#include "osm/landmark_spots.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace {

constexpr double kCell = 0.005;  // degrees

// Shifted unsigned: west of Greenwich the column is negative.
uint64_t cellKey(int64_t cx, int64_t cy) {
    return (static_cast<uint64_t>(cx) << 32) ^ static_cast<uint64_t>(cy + 1000000);
}

int64_t cellOf(double degrees) {
    return static_cast<int64_t>(std::floor(degrees / kCell));
}

// The segments (road, first node) by the grid cells they pass through. Samples every half cell find
// every cell the segment crosses or one beside it, so a search two cells around a place finds every
// segment within reach.
using SegmentGrid = std::unordered_map<uint64_t, std::vector<std::pair<size_t, size_t>>>;

SegmentGrid segmentGrid(const std::vector<NetRoad>& roads, const StructureSegments& structures) {
    SegmentGrid grid;
    for (size_t r = 0; r < roads.size(); ++r) {
        const std::vector<GeoPoint>& at = roads[r].at;
        for (size_t i = 0; i + 1 < at.size(); ++i) {
            if (structures.Between(roads[r].nodes[i], roads[r].nodes[i + 1]) == Structure::Tunnel) continue;
            const double dLon = at[i + 1].lon - at[i].lon, dLat = at[i + 1].lat - at[i].lat;
            const int steps =
                static_cast<int>(std::ceil(std::max(std::fabs(dLon), std::fabs(dLat)) / (kCell / 2)));
            uint64_t last = 0;
            for (int s = 0; s <= steps; ++s) {
                const double f = steps > 0 ? static_cast<double>(s) / steps : 0.0;
                const uint64_t k = cellKey(cellOf(at[i].lon + f * dLon), cellOf(at[i].lat + f * dLat));
                if (s > 0 && k == last) continue;
                grid[k].emplace_back(r, i);
                last = k;
            }
        }
    }
    return grid;
}

// Where a place meets a road: segment `seg` of road `road`, at share `t` from its first node.
struct Landing {
    size_t road = 0;
    size_t seg = 0;
    double t = 0;
    double miles = 0;  // from the place
};

Landing nearestOn(const NetRoad& r, size_t road, size_t seg, GeoPoint p) {
    const GeoPoint a = r.at[seg], b = r.at[seg + 1];
    // A flat frame around the place is exact enough over the reach.
    const double k = std::cos(Radians(p.lat));
    const double bx = (b.lon - a.lon) * k, by = b.lat - a.lat;
    const double px = (p.lon - a.lon) * k, py = p.lat - a.lat;
    const double len2 = bx * bx + by * by;
    const double t = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0, 1.0) : 0.0;
    const GeoPoint q{a.lon + t * (b.lon - a.lon), a.lat + t * (b.lat - a.lat)};
    return {road, seg, t, GreatCircleMiles(p, q)};
}

std::optional<Landing> nearestLanding(const std::vector<NetRoad>& roads, const SegmentGrid& grid,
                                      GeoPoint p) {
    std::optional<Landing> best;
    const int64_t cx = cellOf(p.lon), cy = cellOf(p.lat);
    for (int64_t dx = -2; dx <= 2; ++dx) {
        for (int64_t dy = -2; dy <= 2; ++dy) {
            const auto it = grid.find(cellKey(cx + dx, cy + dy));
            if (it == grid.end()) continue;
            for (const auto& [r, i] : it->second) {
                const Landing l = nearestOn(roads[r], r, i, p);
                if (l.miles > kLandmarkReachMiles) continue;
                if (!best || std::tie(l.miles, l.road, l.seg) < std::tie(best->miles, best->road, best->seg))
                    best = l;
            }
        }
    }
    return best;
}

// A place to make a node for: its spot, and where along the road.
struct MadeAt {
    size_t seg = 0;
    double t = 0;
    size_t spot = 0;
};

// Puts the made nodes into the road in travel order; places nearer each other than the snap share one.
void insertNodes(NetRoad& r, std::vector<MadeAt> made, std::vector<Spot>& spots, int64_t& madeNode) {
    std::sort(made.begin(), made.end(),
              [](const MadeAt& a, const MadeAt& b) { return std::tie(a.seg, a.t) < std::tie(b.seg, b.t); });
    NetRoad out = r;
    out.nodes.clear(), out.at.clear(), out.feet.clear();
    size_t next = 0;
    for (size_t i = 0; i < r.nodes.size(); ++i) {
        out.nodes.push_back(r.nodes[i]);
        out.at.push_back(r.at[i]);
        if (!r.feet.empty()) out.feet.push_back(r.feet[i]);
        for (; next < made.size() && made[next].seg == i; ++next) {
            const MadeAt& m = made[next];
            const GeoPoint a = r.at[i], b = r.at[i + 1];
            const GeoPoint q{a.lon + m.t * (b.lon - a.lon), a.lat + m.t * (b.lat - a.lat)};
            if (GreatCircleMiles(out.at.back(), q) <= kLandmarkSnapMiles) {
                spots[m.spot].node = out.nodes.back();
                continue;
            }
            spots[m.spot].node = madeNode;
            out.nodes.push_back(madeNode--);
            out.at.push_back(q);
            // On the profile as it stands, so the road climbs no more than before.
            if (!r.feet.empty()) out.feet.push_back(r.feet[i] + m.t * (r.feet[i + 1] - r.feet[i]));
        }
    }
    r = std::move(out);
}

}  // namespace

std::vector<Spot> PlaceLandmarks(std::vector<NetRoad>& roads, const std::vector<PlaceInput>& places,
                                 const StructureSegments& structures, ImportTally& leftOut,
                                 int64_t& madeNode) {
    std::vector<Spot> spots;
    const auto isLandmark = [](const PlaceInput& p) { return p.kind == PlaceInput::Kind::Landmark; };
    if (std::none_of(places.begin(), places.end(), isLandmark)) return spots;
    const SegmentGrid grid = segmentGrid(roads, structures);
    std::map<size_t, std::vector<MadeAt>> made;  // by road, in order, so the made ids do not vary
    for (const PlaceInput& p : places) {
        if (!isLandmark(p)) continue;
        const std::optional<Landing> l = nearestLanding(roads, grid, p.at);
        if (!l) {
            leftOut.Add("landmarks not along a kept road");
            continue;
        }
        const NetRoad& r = roads[l->road];
        const double fromA = GreatCircleMiles(r.at[l->seg], r.at[l->seg + 1]) * l->t;
        const double toB = GreatCircleMiles(r.at[l->seg], r.at[l->seg + 1]) * (1 - l->t);
        spots.push_back({0, p.name});
        if (std::min(fromA, toB) <= kLandmarkSnapMiles)
            spots.back().node = r.nodes[fromA <= toB ? l->seg : l->seg + 1];
        else
            made[l->road].push_back({l->seg, l->t, spots.size() - 1});
    }
    for (auto& [road, at] : made) insertNodes(roads[road], std::move(at), spots, madeNode);
    return spots;
}

NodeLandmarks LandmarkOwners(const std::vector<Spot>& spots, const std::vector<NetRoad>& roads,
                             std::vector<int>* numbers) {
    std::unordered_map<int64_t, int> firstRoad;
    for (size_t r = 0; r < roads.size(); ++r)
        for (int64_t n : roads[r].nodes) firstRoad.emplace(n, static_cast<int>(r));
    NodeLandmarks out;
    int next = kFirstLandmark;
    for (size_t k = 0; k < spots.size(); ++k) {
        const auto it = firstRoad.find(spots[k].node);
        const int number = it == firstRoad.end() ? 0 : next <= kLastLandmark ? next++ : -1;
        if (numbers) (*numbers)[k] = number;
        if (number > 0) out[spots[k].node].push_back({it->second, number});
    }
    return out;
}
