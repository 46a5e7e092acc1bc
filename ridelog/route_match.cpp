#include "ridelog/route_match.h"

#include <algorithm>
#include <cmath>

#include "routes/tracing.h"

namespace {

constexpr double kMetresPerMile = 1609.344;
constexpr double kMilesPerDegree = kEarthRadiusMiles * kPi / 180;
constexpr double kMatchMiles = kMatchMetres / kMetresPerMile;
// The routes are followed point by point this far apart, the rides sampled this far apart.
constexpr double kRouteStepMiles = 20 / kMetresPerMile;
constexpr double kSampleMiles = 40 / kMetresPerMile;
// A step back along the route smaller than this is the track's wobble, not a wrong way.
constexpr double kWobbleMiles = 100 / kMetresPerMile;
// Steps along the route smaller than this go neither way (the route's points are this far apart).
constexpr double kStepMiles = 5 / kMetresPerMile;
// The few samples that find the routes worth comparing closely, and how many must lie near a route.
constexpr int kProbes = 16;
constexpr int kProbesNear = 10;
// A ride much shorter or longer than a route cannot follow most of it for most of its own length.
constexpr double kShortest = 0.6, kLongest = 1.7;

using Planar = RouteMatcher::Planar;

Planar planar(const GeoPoint& p) {
    return {p.lon * std::cos(Radians(p.lat)) * kMilesPerDegree, p.lat * kMilesPerDegree};
}

double distance(const Planar& a, const Planar& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

int64_t cellOf(double v) {
    return static_cast<int64_t>(std::floor(v / kMatchMiles));
}

// Cell numbers packed as unsigned bits, so negative ones (west, south) pack as well as positive ones.
uint64_t key(int64_t cx, int64_t cy) {
    return (static_cast<uint64_t>(cx) << 32) ^ (static_cast<uint64_t>(cy) & 0xffffffffu);
}

// The points of a line every `step` miles or closer, with their miles along it.
void densify(const std::vector<Planar>& in, double step, std::vector<Planar>& pts,
             std::vector<double>& along) {
    double miles = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        if (i == 0) {
            pts.push_back(in[0]), along.push_back(0);
            continue;
        }
        const double d = distance(in[i - 1], in[i]);
        const int pieces = std::max(1, static_cast<int>(std::ceil(d / step)));
        for (int k = 1; k <= pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            pts.push_back(
                {in[i - 1].x + t * (in[i].x - in[i - 1].x), in[i - 1].y + t * (in[i].y - in[i - 1].y)});
            along.push_back(miles + t * d);
        }
        miles += d;
    }
}

// The ride's track every kSampleMiles.
std::vector<Planar> samples(const Activity& a) {
    std::vector<Planar> track;
    track.reserve(a.points.size());
    for (const ActivityPoint& p : a.points) track.push_back(planar({p.lon, p.lat}));
    std::vector<Planar> out;
    double next = 0, miles = 0;
    for (size_t i = 0; i < track.size(); ++i) {
        if (i == 0) {
            out.push_back(track[0]);
            next = kSampleMiles;
            continue;
        }
        const double d = distance(track[i - 1], track[i]);
        while (d > 0 && miles + d >= next) {
            const double t = (next - miles) / d;
            out.push_back({track[i - 1].x + t * (track[i].x - track[i - 1].x),
                           track[i - 1].y + t * (track[i].y - track[i - 1].y)});
            next += kSampleMiles;
        }
        miles += d;
    }
    return out;
}

template <typename Visit>
void eachCellAround(const Planar& p, Visit visit) {
    const int64_t cx = cellOf(p.x), cy = cellOf(p.y);
    for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy) visit(key(cx + dx, cy + dy));
}

}  // namespace

std::vector<RouteShape> TracedRouteShapes(const RoadDatabase& roads, const RouteTable& routes) {
    std::vector<RouteShape> out;
    TrackState track;
    for (int r = 1; r <= routes.Route_Count(); ++r) {
        if (!TraceStoredRoute(roads, routes, track, r).traced) continue;
        RouteShape shape;
        shape.route = static_cast<size_t>(r - 1);
        for (int k = 1; k <= track.Track_Npts && k <= kMaxTrackPoints; ++k) {
            const TrackPoint& p = track.P[static_cast<size_t>(k)];
            shape.at.push_back({-static_cast<double>(p.X), static_cast<double>(p.Y)});
        }
        if (shape.at.size() >= 2) out.push_back(std::move(shape));
    }
    return out;
}

RouteMatcher::RouteMatcher(const std::vector<RouteShape>& shapes) {
    for (const RouteShape& given : shapes) {
        Shape s;
        s.route = given.route;
        std::vector<Planar> corners;
        for (const GeoPoint& p : given.at) corners.push_back(planar(p));
        densify(corners, kRouteStepMiles, s.pts, s.along);
        s.miles = s.along.empty() ? 0 : s.along.back();
        if (s.miles <= 0) continue;
        for (size_t i = 0; i < s.pts.size(); ++i)
            s.cells.emplace_back(key(cellOf(s.pts[i].x), cellOf(s.pts[i].y)), static_cast<uint32_t>(i));
        std::sort(s.cells.begin(), s.cells.end());
        const auto index = static_cast<uint32_t>(shapes_.size());
        for (size_t i = 0; i < s.cells.size(); ++i)
            if (i == 0 || s.cells[i].first != s.cells[i - 1].first)
                routesIn_[s.cells[i].first].push_back(index);
        shapes_.push_back(std::move(s));
    }
}

RouteMatcher::Fit RouteMatcher::fit(const Shape& shape, const std::vector<Planar>& pts) const {
    int near = 0, forward = 0, backward = 0;
    std::optional<double> at;
    double reach = 0;  // the furthest along the route the ride has come
    double lowest = shape.miles, highest = 0;
    std::vector<double> close;
    for (const Planar& p : pts) {
        close.clear();
        eachCellAround(p, [&](uint64_t k) {
            auto range =
                std::equal_range(shape.cells.begin(), shape.cells.end(), std::make_pair(k, uint32_t{0}),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
            for (auto it = range.first; it != range.second; ++it)
                if (distance(shape.pts[it->second], p) <= kMatchMiles)
                    close.push_back(shape.along[it->second]);
        });
        if (close.empty()) continue;
        ++near;
        // Where the route passes here more than once, the ride is at the first pass not behind the
        // furthest it has come (so an out-and-back turns onto the way back), else at the nearest behind.
        double chosen = *std::min_element(close.begin(), close.end());
        if (at) {
            double ahead = -1, behind = -1;
            for (double a : close) {
                if (a >= reach - kWobbleMiles && (ahead < 0 || a < ahead)) ahead = a;
                if (a < reach - kWobbleMiles && a > behind) behind = a;
            }
            chosen = ahead >= 0 ? ahead : behind;
            if (chosen > *at + kStepMiles) ++forward;
            if (chosen < *at - kStepMiles) ++backward;
        }
        at = chosen;
        reach = std::max(reach, chosen);
        lowest = std::min(lowest, chosen), highest = std::max(highest, chosen);
    }
    Fit f;
    f.near = pts.empty() ? 0 : static_cast<double>(near) / static_cast<double>(pts.size());
    f.cover = highest > lowest ? (highest - lowest) / shape.miles : 0;
    f.forward = forward + backward > 0 ? static_cast<double>(forward) / (forward + backward) : 0;
    return f;
}

std::optional<size_t> RouteMatcher::Match(const Activity& activity) const {
    const std::vector<Planar> pts = samples(activity);
    if (pts.size() < 2 || shapes_.empty()) return std::nullopt;
    const double miles = static_cast<double>(pts.size() - 1) * kSampleMiles;
    // A few samples spread over the ride find the routes that run where it ran.
    std::unordered_map<uint32_t, int> hits;
    for (int k = 0; k < kProbes; ++k) {
        const Planar& p = pts[static_cast<size_t>(k) * (pts.size() - 1) / (kProbes - 1)];
        std::vector<uint32_t> seen;
        eachCellAround(p, [&](uint64_t c) {
            const auto found = routesIn_.find(c);
            if (found == routesIn_.end()) return;
            seen.insert(seen.end(), found->second.begin(), found->second.end());
        });
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        for (uint32_t s : seen) ++hits[s];
    }
    std::optional<size_t> best;
    double bestScore = 0;
    for (const auto& [index, count] : hits) {
        const Shape& shape = shapes_[index];
        if (count < kProbesNear || miles < kShortest * shape.miles || miles > kLongest * shape.miles)
            continue;
        const Fit f = fit(shape, pts);
        if (f.near < kNearShare || f.cover < kCoverShare || f.forward < kForwardShare) continue;
        const double score = f.near * f.cover;
        if (!best || score > bestScore || (score == bestScore && shape.route < *best))
            best = shape.route, bestScore = score;
    }
    return best;
}
