#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "osm/import_input.h"
#include "osm/road_network.h"
#include "osm/road_points.h"

constexpr int kFirstLandmark = 1001;
constexpr int kLastLandmark = 1999;
// A landmark further than this from every road is not along a road.
constexpr double kLandmarkReachMiles = 0.1;

// A landmark place moved onto the nearest road node.
struct Spot {
    int64_t node = 0;
    std::string name;
};

// The nearest road node within reach of each landmark place; the others are counted in `leftOut`.
std::vector<Spot> PlaceLandmarks(const std::vector<NetRoad>& roads, const std::vector<PlaceInput>& places,
                                 ImportTally& leftOut);

// The landmarks on the roads as they stand: each on the first road through its node, numbered in turn
// up to the limit. `numbers` (when given) receives each spot's number, 0 when its node is on no road
// and -1 when over the limit.
NodeLandmarks LandmarkOwners(const std::vector<Spot>& spots, const std::vector<NetRoad>& roads,
                             std::vector<int>* numbers);
