#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "osm/import_input.h"
#include "osm/road_network.h"
#include "osm/road_points.h"
#include "osm/structures.h"

constexpr int kFirstLandmark = 1001;
constexpr int kLastLandmark = 1999;
// A landmark further than this from every road is not along a road.
constexpr double kLandmarkReachMiles = 0.1;
// A landmark this near a node of its road stands at the node (a junction, most often): a point of its
// own there would tell a rider nothing more.
constexpr double kLandmarkSnapMiles = 0.02;  // about 30 m

// A landmark place moved onto a road node.
struct Spot {
    int64_t node = 0;
    std::string name;
};

// Each landmark place goes onto the nearest point along the nearest road within reach: a node near
// that point, else a node made there on the road (ids from `madeNode`, counting down), so a cafe half-way
// along a straight road with nodes far apart keeps its road and its distance. A tunnel is no place for
// a landmark (a summit above one would land inside the mountain): its segments are passed over. The
// places out of reach are counted in `leftOut`.
std::vector<Spot> PlaceLandmarks(std::vector<NetRoad>& roads, const std::vector<PlaceInput>& places,
                                 const StructureSegments& structures, ImportTally& leftOut,
                                 int64_t& madeNode);

// The landmarks on the roads as they stand: each on the first road through its node, numbered in turn
// up to the limit. `numbers` (when given) receives each spot's number, 0 when its node is on no road
// and -1 when over the limit.
NodeLandmarks LandmarkOwners(const std::vector<Spot>& spots, const std::vector<NetRoad>& roads,
                             std::vector<int>* numbers);
