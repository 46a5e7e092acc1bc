#pragma once
#include <string>
#include <vector>

#include "common/ride_log.h"
#include "common/route_model.h"
#include "ridelog/route_match.h"

// Taking a bike computer's activity files into a ride log: what the import would do, shown to the rider
// before anything is written, and then the rides it adds.

struct RefusedRideFile {
    std::string path;
    std::string reason;
};

struct RideImportPlan {
    std::vector<Ride> fresh;  // rides not yet in the log, in the order they were ridden
    int already = 0;          // files whose ride the log holds (same date and distance), or named twice
    std::vector<RefusedRideFile> refused;
    int fit = 0;  // how many of `fresh` the log has room for (kMaxRides)
};

// The files to read: files named as they are, and the files of a named folder whose names end as
// activity files do (.gpx, .tcx, .fit, each also with .gz), in name order. Anything else named that
// cannot be read as a file or a folder is refused.
std::vector<std::string> ActivityFiles(const std::vector<std::string>& named,
                                       std::vector<RefusedRideFile>& refused);

// The description of a ride on a stored route: its number and title, so the learned pace counts it.
std::string RouteDescription(const Route& route);

// Reads every file and works out its ride: date, `bike` letter, miles, climbing, moving speed and the
// matching route's description, or the file's own title or name.
RideImportPlan PlanRideImport(const std::vector<std::string>& named, const std::vector<Ride>& log,
                              const std::vector<Route>& routes, const RouteMatcher& matcher,
                              const std::string& bike);

// "3 new rides, 1 already in the log, 1 refused" with the refused files and their reasons, and how
// many of the new rides fit.
std::string RideImportSummary(const RideImportPlan& plan);

// Appends the rides that fit and marks the log changed; the number added.
int AddImportedRides(RideLogState& log, const RideImportPlan& plan);
