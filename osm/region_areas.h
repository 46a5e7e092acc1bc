#pragma once
#include <vector>

#include "common/road_model.h"
#include "osm/import_input.h"

constexpr int kMaxAreas = 100;
constexpr int kMaxRoadsPerArea = 200;

// Areas from an even grid over the roads (about 60 roads a cell, at most 10 x 10), where a cell with
// more than 200 roads is halved again, up to 100 areas. A road belongs to every cell one of its points
// lies in; empty cells make no area. Each area is named after its largest settlement, else by its
// number ("Area 3"). Set db.XYFACTOR first.
std::vector<AreaRecord> GridAreas(const RoadDatabase& db, const std::vector<PlaceInput>& places);

// Start locations from the largest settlements and named car parks, at most 100, each with a
// three-letter code.
std::vector<StartLocationRecord> StartLocations(const std::vector<PlaceInput>& places);
