#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/elevation_smoothing.h"
#include "osm/hgt_tile.h"
#include "osm/road_network.h"
#include "osm/structures.h"

// The elevation tiles are noisy (a few metres from sample to sample, more beside steep slopes), and
// every rise between kept points counts as climbing, so the raw heights at the nodes overstate a
// road's climbing. Each road is sampled along its length at least every kSampleMetres, its heights
// smoothed as common/elevation_smoothing.h says. Samples between the extract's nodes become nodes where
// the profile needs them (a hill between two far nodes still shows).
constexpr double kSampleMetres = 25;

// Fills each road's `feet`. Inside a tunnel or on a bridge the heights run straight between the
// heights where the road leaves it. A node shared by several roads takes one height, that of the most
// important road through it, and the others bend towards it over kSmoothMetres, so a route's profile
// has no step where it turns. Made nodes take ids from `madeNode`, counting down, and their segments
// are added to `structures`. The problem when a tile is missing or broken.
Outcome ProfileRoads(std::vector<NetRoad>& roads, StructureSegments& structures, ElevationSource& dem,
                     int64_t& madeNode);
