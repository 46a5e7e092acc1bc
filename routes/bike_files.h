#pragma once
#include <string>

#include "common/problem.h"
#include "common/road_model.h"
#include "common/route_model.h"
#include "common/units.h"

// Files that take a stored route to a bike computer: GPX 1.1 (track and turn route) or a TCX course.

enum class BikeFormat { Gpx, Tcx };

// ".tcx" (any case) is a TCX course; anything else is written as GPX.
BikeFormat BikeFormatOf(const std::string& path);

// The path with ".gpx" added when it ends in neither ".gpx" nor ".tcx" (any case).
std::string WithBikeExtension(const std::string& path);

// Traces stored route `route` (1-based) afresh and gives it in `format`; a TCX course is timed from the
// morning of `day` (days from 1970-01-01) at the riding speed `pace` (0..20) predicts for its hills.
// The GPX cues' descriptions give their figures in `units`.
Result<std::string> BikeFileText(const RoadDatabase& roads, const RouteTable& routes, int route,
                                 BikeFormat format, int pace, long day,
                                 UnitSystem units = UnitSystem::Imperial);

// Writes route `route` to `path` (through a temporary file) in the format its extension names, a TCX
// course dated `day`. The problem's text is the reason when it cannot be made or written.
Outcome WriteBikeFile(const RoadDatabase& roads, const RouteTable& routes, int route, int pace, long day,
                      const std::string& path, UnitSystem units = UnitSystem::Imperial);
