#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "common/road_model.h"
#include "osm/road_network.h"

// Landmarks by the node they stand at: the road that carries each (its index) and its entry number.
struct LandmarkAt {
    int road = 0;
    int number = 0;
};
using NodeLandmarks = std::unordered_map<int64_t, std::vector<LandmarkAt>>;

// What a road's points need to know of the others.
struct PointContext {
    const NodeRoads& shared;
    const std::vector<int>& numberOf;  // entry number of each road index
    const NodeLandmarks& landmarks;
};

// Simplification tolerances: a node goes when leaving it out moves the road less than this sideways
// and changes the profile less than this in height.
constexpr double kSideToleranceMiles = 0.01;  // about 16 m
constexpr double kHeightToleranceFeet = 10;

// Douglas-Peucker between every two points marked in `keep`: a point is kept where `off(a, b, i)`, how
// far point i lies off the chord from a to b as a share of the tolerances, passes 1.
void SimplifyBetweenKept(std::vector<bool>& keep,
                         const std::function<double(size_t a, size_t b, size_t i)>& off);

// The points of road `self` as the road files hold them, in travel order: its ends, every junction
// (one point per road met there, Id the other road's number), every landmark (Id its number) and the
// nodes the simplification keeps (Id 1), each with its distance along the road in miles measured over
// every node of the extract and its elevation in feet.
std::vector<Road_Point> BuildRoadPoints(const std::vector<NetRoad>& roads, int self, const PointContext& ctx);

// Whether the points fit one road of the files: at most 350 once grid points are added on loading,
// and distances that fit their field.
bool PointsFit(const std::vector<Road_Point>& pts);
