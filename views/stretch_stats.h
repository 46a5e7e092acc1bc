#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/track.h"
#include "common/units.h"

// A stretch of the traced route marked on the profile, and what a rider wants to know about it.

// The grade of the steepest part is taken over this distance: short enough to find the wall in a
// climb, long enough that one surveyed point does not make a cliff.
constexpr double kSteepestOverMiles = 0.1;

struct StretchStats {
    double fromMiles = 0;  // the stretch, ordered and cut to the route
    double toMiles = 0;
    double miles = 0;
    double climbFeet = 0;      // every rise added up, as the route's climbing is counted
    double averageGrade = 0;   // percent: end elevation less start elevation over the distance
    double steepestGrade = 0;  // percent: the steepest rise over kSteepestOverMiles (the stretch's own
                               // grade when shorter); a stretch without any rise shows its steepest descent
};

// The profile the statistics are read from: distance and elevation of the points with an elevation,
// as the profile draws them. Elevations between points are taken on the straight line between them.
struct ProfilePoint {
    double miles = 0;
    double feet = 0;
};
std::vector<ProfilePoint> ProfileOf(const TrackState& track);

// The elevation at `miles` along the profile (the end points' beyond them).
double ElevationAt(const std::vector<ProfilePoint>& profile, double miles);

// The stretch between two distances in either order, cut to the route. Nothing when the route has no
// two points with elevation or the stretch has no length.
std::optional<StretchStats> StretchStatistics(const TrackState& track, double fromMiles, double toMiles);

// The lines shown beside the marked stretch; `timeLine` (the predicted time) is added when not empty.
//   "Stretch 12.30 to 18.75 miles"
//   "6.45 miles, 1234 ft of climbing"
//   "average grade 3.6 %, steepest 9.1 % over 0.1 mile"
// In metric: "Stretch 19.79 to 30.17 km", "10.38 km, 376 m of climbing", "... over 161 m".
std::vector<std::string> StretchLines(const StretchStats& stats, const std::string& timeLine,
                                      UnitSystem units);
