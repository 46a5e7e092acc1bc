#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/file_set.h"
#include "common/road_model.h"

// Puts a set of files into a folder (made when missing) as one step: a failure or a kill at any moment
// leaves the folder with the whole old set or the whole new set (see ReplaceFileSet). A problem when
// anything fails; the folder then holds what it held before.
Outcome PlaceFiles(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files,
                   const FileSetOptions& options = {});

// Reads staged road files (ROADS3a.LIB, ROADS3b.LIB, START.LIB, ONEWAY.LIB, by name through `staged`) back
// with the program's own readers and loads them as start-up does; the problem (its text the reason) when
// the program would refuse them.
Outcome CheckRegionFiles(const std::function<std::string(const std::string&)>& staged);

// Elevations the ROADS3b.LIB field holds ("F6.0": -9999 to 99999 ft).
constexpr float kLowestElevation = -9999;
constexpr float kHighestElevation = 99999;

// Brings every surveyed elevation of the database into the range the road files hold; the number of
// points moved.
long ClampElevations(RoadDatabase& db);

// Roads (entries 11..999 with points) in the database.
int RideableRoads(const RoadDatabase& db);
