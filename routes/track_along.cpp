/*
 * Gives a traced track a distance and an elevation at every point, although only some points carry
 * them. TrackMetres walks the points once; at each point with a positive Cum_Dist, and at the last
 * point, it spreads the gap since the previous such point over the points between, in proportion
 * to their straight-line leg lengths. TrackFeet needs that metres vector first, and interpolates
 * elevations along it between the points whose Elev is above 0. Both index points from 1.
 */
#include "routes/track_along.h"

#include <algorithm>
#include <cmath>

#include "routes/route_cues.h"
#include "views/track_extents.h"

namespace {

// Cum_Dist is in miles; this is the international mile in metres.
constexpr double kMetresPerMile = 1609.344;

const TrackPoint& at(const TrackState& track, int k) {
    return track.P[static_cast<size_t>(k)];
}

}  // namespace

std::vector<double> TrackMetres(const TrackState& track) {
    const int n = TrackPointCount(track);
    std::vector<double> metres(static_cast<size_t>(n) + 1, 0);
    int known = 1;  // last point whose distance the route gives
    for (int k = 2; k <= n; ++k) {
        const double dist = at(track, k).Cum_Dist * kMetresPerMile;
        // The last point always closes a run, even without a distance of its own, so trailing
        // shape points still get metres; its target then falls back to the previous anchor's value
        // through the max below.
        if (dist <= 0 && k < n) continue;  // a shape or grid point: shared out below
        // The max keeps metres from ever decreasing: a route distance below the previous anchor's
        // pins the whole run to that anchor's value.
        const double target = std::max(dist, metres[static_cast<size_t>(known)]);
        double along = 0;
        std::vector<double> steps;
        for (int j = known + 1; j <= k; ++j) {
            const LocalOffset d = OffsetMetres(at(track, j - 1), at(track, j));
            along += std::hypot(d.east, d.north);
            steps.push_back(along);
        }
        const double from = metres[static_cast<size_t>(known)];
        for (int j = known + 1; j <= k; ++j) {
            // Each point takes the fraction of the run's summed leg length reached by it. Example:
            // from 500 m to a target of 900 m with legs of 30 m and 10 m gives 800 m, then 900 m.
            // If all points coincide (along is 0), each takes the target.
            const double share = along > 0 ? steps[static_cast<size_t>(j - known - 1)] / along : 1;
            metres[static_cast<size_t>(j)] = from + (target - from) * share;
        }
        known = k;
    }
    return metres;
}

std::vector<double> TrackFeet(const TrackState& track, const std::vector<double>& metres) {
    // n is cut to the last index of metres, so a shorter metres vector is never read past its end.
    const int n = std::min(TrackPointCount(track), static_cast<int>(metres.size()) - 1);
    std::vector<int> surveyed;
    for (int k = 1; k <= n; ++k)
        if (at(track, k).Elev > 0) surveyed.push_back(k);
    if (surveyed.empty()) return {};
    std::vector<double> feet(static_cast<size_t>(n) + 1, 0);
    size_t next = 0;  // the first surveyed point at or after k
    for (int k = 1; k <= n; ++k) {
        while (next < surveyed.size() && surveyed[next] < k) ++next;
        // b is the surveyed point at or after k, or the last surveyed point past the end; a is the
        // one before b, or b itself before the first. Outside the surveyed span, a and b are the
        // same point, so the nearest elevation is copied.
        const int b = next < surveyed.size() ? surveyed[next] : surveyed.back();
        const int a = next > 0 ? surveyed[next - 1] : b;
        const double ea = at(track, a).Elev, eb = at(track, b).Elev;
        const double ma = metres[static_cast<size_t>(a)], mb = metres[static_cast<size_t>(b)];
        // When a and b lie at the same distance, share 0 takes a's elevation. Example: a at 1000 m
        // and 200 ft, b at 2000 m and 300 ft, k at 1250 m gives 225 ft.
        const double share = mb > ma ? (metres[static_cast<size_t>(k)] - ma) / (mb - ma) : 0;
        feet[static_cast<size_t>(k)] = b == k ? eb : ea + (eb - ea) * std::clamp(share, 0.0, 1.0);
    }
    return feet;
}
