#pragma once
#include <optional>
#include <string>

#include "ridelog/activity_reader.h"

// What the ride log keeps of a recorded ride.
struct ActivitySummary {
    double startSeconds = 0;  // the first recorded time, seconds since 1970 UTC
    std::string date;         // "yymmdd" of the start in local time
    double miles = 0;         // the device's distance where the file records one, else along the track
    double feet = 0;          // climbing, smoothed as the region import smooths the elevation tiles
    double movingSeconds = 0;
    double movingMph = 0;  // miles over the moving time
};

// A stretch between two recorded points slower than this is a stop (at the lights, for lunch, the
// computer left running): its time is not riding time, as the log's speeds mean riding speed.
constexpr double kStoppedMph = 2.0;

// The summary of an activity, or the problem whose text says why the log cannot take it ("no times": a
// planned route rather than a ridden one, "never moving").
Result<ActivitySummary> SummariseActivity(const Activity& activity);

// Miles from the start at each point: the device's own distances where every point has one that never
// decreases (a wheel sensor, or the device's filtering, knows the winding of the road better than the
// points kept), else along the track between the points.
std::vector<double> ActivityMiles(const Activity& activity);
