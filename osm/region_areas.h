#pragma once
#include <vector>

#include "common/road_model.h"
#include "osm/import_input.h"

constexpr int kMaxAreas = 100;
constexpr int kMaxRoadsPerArea = 200;

// Areas from a grid laid over the roads, fine enough that no cell holds more than 200 roads (at most
// 10 x 10 cells). A road belongs to every cell one of its points lies in; empty cells make no area.
// Each area is named after its largest settlement, else after its place in the grid ("Area 2-3").
std::vector<AreaRecord> GridAreas(const RoadDatabase& db, const std::vector<PlaceInput>& places);

// Start locations from the largest settlements and named car parks, at most 100, each with a
// three-letter code.
std::vector<StartLocationRecord> StartLocations(const std::vector<PlaceInput>& places);
