#pragma once
// A climbing figure to hold the import against, worked out independently of it: the tile's bilinear
// heights every 10 m along the extract's own path, averaged over 150 m, and the rises counted with a
// 10 m hysteresis (a rise counts once it has gone 10 m above the last low).
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <set>
#include <unordered_map>
#include <vector>

#include "common/geo.h"
#include "common/track.h"
#include "osm/hgt_tile.h"
#include "osm/import_input.h"

namespace climb_reference {

constexpr double kStepMetres = 10;
constexpr double kAverageMetres = 150;
constexpr double kHysteresisMetres = 10;
constexpr double kMetresPerMile = 1609.344;

inline double Metres(GeoPoint a, GeoPoint b) {
    return GreatCircleMiles(a, b) * kMetresPerMile;
}

// Tile heights in metres every kStepMetres along the path (its nodes included).
inline std::vector<double> SampledMetres(const std::vector<GeoPoint>& path, ElevationSource& dem) {
    std::vector<double> out;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const int steps =
            std::max(1, static_cast<int>(std::ceil(Metres(path[i], path[i + 1]) / kStepMetres)));
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const GeoPoint p{path[i].lon + t * (path[i + 1].lon - path[i].lon),
                             path[i].lat + t * (path[i + 1].lat - path[i].lat)};
            out.push_back(dem.Feet(p.lat, p.lon).value_or(0) / kFeetPerMetre);
        }
    }
    if (!path.empty()) out.push_back(dem.Feet(path.back().lat, path.back().lon).value_or(0) / kFeetPerMetre);
    return out;
}

// A centred moving average over kAverageMetres, shortened at the ends.
inline std::vector<double> Averaged(const std::vector<double>& h) {
    const auto half = static_cast<long>(kAverageMetres / kStepMetres / 2);
    std::vector<double> out(h.size());
    for (long i = 0; i < static_cast<long>(h.size()); ++i) {
        const long a = std::max(0L, i - half), b = std::min(static_cast<long>(h.size()) - 1, i + half);
        double sum = 0;
        for (long k = a; k <= b; ++k) sum += h[static_cast<size_t>(k)];
        out[static_cast<size_t>(i)] = sum / static_cast<double>(b - a + 1);
    }
    return out;
}

// Rises from each low to the next high, where both are confirmed by a turn of the hysteresis.
inline double HysteresisClimb(const std::vector<double>& h, double hysteresis = kHysteresisMetres) {
    if (h.empty()) return 0;
    double climb = 0, low = h[0], high = h[0];
    bool rising = false;
    for (double v : h) {
        if (rising) {
            if (v > high) high = v;
            if (high - v >= hysteresis) {
                climb += high - low;
                rising = false;
                low = v;
            }
        } else {
            if (v < low) low = v;
            if (v - low >= hysteresis) {
                rising = true;
                high = v;
            }
        }
    }
    return rising ? climb + high - low : climb;
}

// The reference climbing in metres along a path.
inline double ReferenceClimbMetres(const std::vector<GeoPoint>& path, ElevationSource& dem) {
    return HysteresisClimb(Averaged(SampledMetres(path, dem)));
}

// The extract's ways as a graph of nodes, to find the path a traced route rode.
class WayGraph {
  public:
    explicit WayGraph(const std::vector<WayInput>& ways) {
        for (const WayInput& w : ways) {
            for (size_t i = 0; i < w.nodes.size(); ++i) {
                const size_t a = index(w.nodes[i], w.at[i]);
                if (i == 0) continue;
                const size_t b = index(w.nodes[i - 1], w.at[i - 1]);
                const double m = Metres(w.at[i], w.at[i - 1]);
                next_[a].push_back({b, m});
                next_[b].push_back({a, m});
                if (w.structure != Structure::None) structure_.insert(std::minmax(a, b));
            }
        }
    }

    // The node at a position (within `reach` metres), or none.
    long NodeAt(GeoPoint p, double reach = 1) const {
        long best = -1;
        double bestMetres = reach;
        for (size_t i = 0; i < at_.size(); ++i) {
            if (std::fabs(at_[i].lat - p.lat) > 1e-3 || std::fabs(at_[i].lon - p.lon) > 1e-3) continue;
            const double m = Metres(at_[i], p);
            if (m <= bestMetres) bestMetres = m, best = static_cast<long>(i);
        }
        return best;
    }

    // The shortest path between two nodes, both included; empty when they do not connect.
    std::vector<size_t> Path(size_t from, size_t to) const {
        std::vector<double> dist(at_.size(), std::numeric_limits<double>::infinity());
        std::vector<size_t> prev(at_.size(), at_.size());
        using Item = std::pair<double, size_t>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        dist[from] = 0;
        open.push({0, from});
        while (!open.empty()) {
            const auto [d, n] = open.top();
            open.pop();
            if (n == to) break;
            if (d > dist[n]) continue;
            for (const auto& [m, len] : next_[n]) {
                if (d + len >= dist[m]) continue;
                dist[m] = d + len;
                prev[m] = n;
                open.push({dist[m], m});
            }
        }
        if (from != to && prev[to] == at_.size()) return {};
        std::vector<size_t> path;
        for (size_t n = to; n != from; n = prev[n]) path.push_back(n);
        path.push_back(from);
        std::reverse(path.begin(), path.end());
        return path;
    }

    // The path a traced route rode: its points that stand at nodes, joined along the ways. `offGround`
    // tells whether any of it is on a bridge or in a tunnel, where the tiles are not the road.
    std::vector<GeoPoint> TrackPath(const TrackState& track, bool* offGround = nullptr) const {
        std::vector<GeoPoint> path;
        std::vector<size_t> nodes;
        long last = -1;
        for (int k = 1; k <= track.Track_Npts; ++k) {
            const TrackPoint& p = track.P[static_cast<size_t>(k)];
            const long n = NodeAt({-p.X, p.Y});
            if (n < 0 || n == last) continue;
            if (last >= 0) {
                const std::vector<size_t> leg = Path(static_cast<size_t>(last), static_cast<size_t>(n));
                if (!leg.empty()) nodes.insert(nodes.end(), leg.begin() + 1, leg.end());
            } else {
                nodes.push_back(static_cast<size_t>(n));
            }
            last = n;
        }
        for (size_t i = 0; i < nodes.size(); ++i) {
            path.push_back(at_[nodes[i]]);
            if (offGround && i > 0 && structure_.count(std::minmax(nodes[i - 1], nodes[i])))
                *offGround = true;
        }
        return path;
    }

  private:
    size_t index(int64_t node, GeoPoint p) {
        const auto [it, fresh] = ids_.emplace(node, at_.size());
        if (fresh) {
            at_.push_back(p);
            next_.emplace_back();
        }
        return it->second;
    }

    std::unordered_map<int64_t, size_t> ids_;
    std::vector<GeoPoint> at_;
    std::vector<std::vector<std::pair<size_t, double>>> next_;
    std::set<std::pair<size_t, size_t>> structure_;
};

}  // namespace climb_reference
