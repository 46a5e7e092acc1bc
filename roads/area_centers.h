#pragma once
#include <vector>

#include "common/road_model.h"

// Sets each area's centre to the mean X and mean Y of every point of its roads (grid points
// included). An area whose roads hold no point keeps centre 0; the areas after it are still done.
// Returns the 1-based numbers of those empty areas.
std::vector<int> CalcAreaCenters(RoadDatabase& db);
