#pragma once
#include <optional>
#include <string>

#include "common/road_model.h"
#include "osm/hgt_tile.h"
#include "osm/import_input.h"

constexpr int kFirstRoad = 11;
constexpr int kLastRoad = 999;

// The positions the road files can hold: X (degrees west) in an eight-character field with four
// decimals, Y in seven, northern latitudes only, and an XYFACTOR below 10.
constexpr double kEastmostLongitude = 99.9999;
constexpr double kNorthmostLatitude = 84.0;

struct RegionImport {
    RoadDatabase db;
    ImportTally kept;     // "ways", "roads", "landmarks", ...
    ImportTally leftOut;  // by reason
    ImportTally changed;  // what was altered to fit the files: roads split, names shortened
    std::string error;    // why nothing can be built; empty on success
    std::string warning;  // what the rider should know about a region that was built; empty when none
};

// Builds the road database of the region from what the extract holds: ways clipped to `bbox`, merged
// into roads, split where the files' limits or the program's crossings need it, numbered 11.. by name,
// with junctions on both roads, landmarks, areas, start locations and XYFACTOR.
RegionImport BuildRegion(ImportInput input, const std::optional<BoundingBox>& bbox, ElevationSource& dem);
