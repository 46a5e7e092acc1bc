/*
 * Smooths a height profile and reckons its climbing. SmoothAlong fits a weighted straight line
 * around each point. turningPoints finds the ends and each high or low that the profile leaves by
 * at least the dead band. OneWayBetweenTurns makes the profile run one way between each pair of
 * those turns. TotalRise adds up the rises that are left.
 */
#include "common/elevation_smoothing.h"

#include <algorithm>
#include <cmath>

#include "common/geo.h"

namespace {

constexpr double kMetresPerMile = 1609.344;
// Positions along the way are in miles, so the smoothing reach is turned from metres into miles.
constexpr double kSmoothMiles = kSmoothMetres / kMetresPerMile;
constexpr double kDeadbandFeet = kDeadbandMetres * kFeetPerMetre;

// Where the profile turns: its ends, and each high or low it leaves by at least the dead band.
std::vector<size_t> turningPoints(const std::vector<double>& x) {
    // Index 0 is always a turn. For example, with a dead band of 30, the profile {0, 20, 50, 30,
    // 5} gives the turns {0, 2, 4}: the range first reaches 30 at index 2, and the fall of 45 from
    // 50 confirms index 2.
    std::vector<size_t> turns = {0};
    size_t hi = 0, lo = 0, ext = 0;
    int dir = 0;  // +1 rising (ext the highest since the last turn), -1 falling, 0 not yet known
    for (size_t i = 1; i < x.size(); ++i) {
        if (dir == 0) {
            if (x[i] > x[hi]) hi = i;
            if (x[i] < x[lo]) lo = i;
            // Until the heights seen span the dead band, it is unknown whether the profile starts
            // by rising or falling.
            if (x[hi] - x[lo] < kDeadbandFeet) continue;
            dir = hi > lo ? 1 : -1;
            // The earlier extreme is where the first leg began; index 0 is skipped because it is
            // already a turn.
            if (std::min(hi, lo) > 0) turns.push_back(std::min(hi, lo));
            ext = std::max(hi, lo);
        } else if (dir * (x[i] - x[ext]) >= 0) {
            ext = i;
        } else if (dir * (x[ext] - x[i]) >= kDeadbandFeet) {
            turns.push_back(ext);
            dir = -dir;
            ext = i;
        }
    }
    // A single point gives only {0}.
    if (x.size() > 1) turns.push_back(x.size() - 1);
    return turns;
}

}  // namespace

std::vector<double> SmoothAlong(const std::vector<double>& miles, const std::vector<double>& feet) {
    const size_t n = miles.size();
    std::vector<double> share(n);
    // Each point stands for half the way to its two neighbours; an end uses itself as the missing
    // neighbour. For example, miles {0, 1, 3} give the shares 0.5, 1.5 and 1.
    for (size_t i = 0; i < n; ++i) share[i] = (miles[std::min(i + 1, n - 1)] - miles[i > 0 ? i - 1 : 0]) / 2;
    std::vector<double> out(n);
    size_t lo = 0;
    for (size_t i = 0; i < n; ++i) {
        while (miles[i] - miles[lo] >= kSmoothMiles) ++lo;
        double s0 = 0, s1 = 0, s2 = 0, t0 = 0, t1 = 0;
        for (size_t j = lo; j < n && miles[j] - miles[i] < kSmoothMiles; ++j) {
            const double d = miles[j] - miles[i];
            const double w = share[j] * (1 - std::fabs(d) / kSmoothMiles);
            // These are the weighted sums for feet ≈ a + b·d. The value at d = 0 is a = (s2·t0 −
            // s1·t1)/det.
            s0 += w, s1 += w * d, s2 += w * d * d, t0 += w * feet[j], t1 += w * d * feet[j];
        }
        const double det = s0 * s2 - s1 * s1;
        // The determinant is nearly zero when the weights sit at a single distance, for example
        // points at one mile. The fit then falls back to the weighted mean, and to the raw height
        // when every weight is zero.
        if (det > 1e-12 * s0 * s0 * kSmoothMiles * kSmoothMiles)
            out[i] = (s2 * t0 - s1 * t1) / det;
        else
            out[i] = s0 > 0 ? t0 / s0 : feet[i];
    }
    return out;
}

void OneWayBetweenTurns(std::vector<double>& x) {
    const std::vector<size_t> turns = turningPoints(x);
    for (size_t t = 0; t + 1 < turns.size(); ++t) {
        const size_t a = turns[t], b = turns[t + 1];
        // For example, the stretch {0, 10, 8, 20} has a running maximum {0, 10, 10, 20} and a
        // running minimum from the end {0, 8, 8, 20}. Their average {0, 9, 9, 20} never falls.
        const double sign = x[b] >= x[a] ? 1 : -1;  // folded so that the stretch rises
        std::vector<double> fromStart(b - a + 1), fromEnd(b - a + 1);
        for (size_t k = a; k <= b; ++k)
            fromStart[k - a] = k == a ? sign * x[k] : std::max(fromStart[k - a - 1], sign * x[k]);
        // Counting down with k-- > a stops at a without wrapping the unsigned index.
        for (size_t k = b + 1; k-- > a;)
            fromEnd[k - a] = k == b ? sign * x[k] : std::min(fromEnd[k - a + 1], sign * x[k]);
        for (size_t k = a; k <= b; ++k) x[k] = sign * (fromStart[k - a] + fromEnd[k - a]) / 2;
    }
}

double TotalRise(const std::vector<double>& feet) {
    double rise = 0;
    // Only the rises are summed, so a profile of zero or one points gives 0.
    for (size_t i = 1; i < feet.size(); ++i) rise += std::max(0.0, feet[i] - feet[i - 1]);
    return rise;
}
