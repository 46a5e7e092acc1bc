#pragma once
#include <optional>
#include <vector>

#include "common/problem.h"
#include "common/road_model.h"

// Grid lines lie at every whole multiple of this, in degrees, in X and in Y.
constexpr double kGridStep = 0.0125;

// Adds a grid point (Id -1) wherever the road crosses a grid line: first a pass over X, then one over
// Y, each keeping the points in travel order. False when a pass would need more than 350 points; the
// road then keeps the list it had before that pass. `scratch` is a work list reused between roads.
bool DensifyRoad(RoadEntry& road, std::vector<Road_Point>& scratch);

// Densifies every entry of Road_List that has points, in list order. Stops at the first road that
// overflows and returns its entry number; the roads after it keep their stored points only.
std::optional<int> DensifyAllRoads(RoadDatabase& db);

// The start-up densification: DensifyAllRoads; on overflow the problem names the road and the limit.
Outcome DensifyRoads(RoadDatabase& db);
