/*
 * Derives the ride log's summary of a parsed activity. ActivityMiles gives the distance from the
 * start at each point; SummariseActivity uses it for total miles, moving time and speed, and
 * climbingFeet uses it to place the heights it smooths. Times are compared only between points
 * that have them.
 */
#include "ridelog/activity_summary.h"

#include <cstdio>
#include <ctime>

#include "common/elevation_smoothing.h"
#include "common/geo.h"

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kMetresPerMile = 1609.344;

// Climbing in feet: the recorded heights (barometric or GPS, as the file holds them) along the track,
// smoothed as the region import smooths the tiles' heights.
double climbingFeet(const Activity& a, const std::vector<double>& miles) {
    // Only points with a height take part, each placed at its miles; fewer than two heights give
    // no climbing.
    std::vector<double> along, feet;
    for (size_t i = 0; i < a.points.size(); ++i) {
        if (!a.points[i].metres) continue;
        along.push_back(miles[i]);
        feet.push_back(*a.points[i].metres * kFeetPerMetre);
    }
    if (feet.size() < 2) return 0;
    feet = SmoothAlong(along, feet);
    OneWayBetweenTurns(feet);
    return TotalRise(feet);
}

std::string localDate(double seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // On failure the date is six spaces, the width of a yymmdd date.
    if (!localtime_r(&t, &tm)) return std::string(6, ' ');
    char buf[48];
    // tm_year counts from 1900; adding 100 before the second modulo keeps the two digits
    // non-negative.
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", (tm.tm_year % 100 + 100) % 100, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

}  // namespace

std::vector<double> ActivityMiles(const Activity& a) {
    std::vector<double> miles(a.points.size(), 0.0);
    bool recorded = !a.points.empty();
    // One point without a distance, or with a negative one or one smaller than the previous, turns
    // the device's distances down for all points.
    for (size_t i = 0; i < a.points.size() && recorded; ++i)
        recorded = a.points[i].distanceMetres && *a.points[i].distanceMetres >= 0 &&
                   (i == 0 || *a.points[i].distanceMetres >= *a.points[i - 1].distanceMetres);
    if (recorded) {
        for (size_t i = 0; i < a.points.size(); ++i)
            miles[i] = (*a.points[i].distanceMetres - *a.points[0].distanceMetres) / kMetresPerMile;
        return miles;
    }
    // Otherwise the great-circle distances between successive points are summed, each point passed
    // longitude first.
    for (size_t i = 1; i < a.points.size(); ++i)
        miles[i] = miles[i - 1] + GreatCircleMiles({a.points[i - 1].lon, a.points[i - 1].lat},
                                                   {a.points[i].lon, a.points[i].lat});
    return miles;
}

Result<ActivitySummary> SummariseActivity(const Activity& a) {
    const std::vector<double> miles = ActivityMiles(a);
    ActivitySummary s;
    std::optional<double> first;
    // Moving time: the stretches between timed points ridden at least kStoppedMph.
    std::optional<size_t> last;
    double movingMiles = 0;
    for (size_t i = 0; i < a.points.size(); ++i) {
        if (!a.points[i].seconds) continue;
        if (!first) first = a.points[i].seconds;
        if (last) {
            const double dt = *a.points[i].seconds - *a.points[*last].seconds;
            const double dm = miles[i] - miles[*last];
            // A stretch counts as moving at kStoppedMph or more. For example, 0.01 mile in 30
            // seconds is 1.2 mph, so it is a stop, and its time and miles are left out.
            if (dt > 0 && dm / dt * kSecondsPerHour >= kStoppedMph) {
                s.movingSeconds += dt;
                movingMiles += dm;
            }
        }
        last = i;
    }
    if (!first) return Problem{"", 0, "no times (a planned route, not a recorded ride)"};
    if (s.movingSeconds <= 0) return Problem{"", 0, "never moving"};
    s.startSeconds = *first;
    s.date = localDate(*first);
    // Total miles include stopped stretches, while movingMph uses only the moving ones.
    s.miles = miles.empty() ? 0 : miles.back();
    s.feet = climbingFeet(a, miles);
    s.movingMph = movingMiles / (s.movingSeconds / kSecondsPerHour);
    return s;
}
