#pragma once
#include "common/map_state.h"

// The region table of the example region's map: twelve rows of 0.75 x 0.5 degrees that tile the
// overview without gap or overlap. Row 1 is the example region itself and has tiles; rows 2, 3, 4
// and 8 are named neighbours whose tile sets are not installed; the other seven rows are extents only.
std::vector<MapRegion> RegionTable();

// Builds the table into `m` with the union of all extents.
void BuildRegionTable(MapState& m);

// The first row (1-based) other than `except` whose extents hold the point strictly inside, or 0;
// with `namedOnly` only rows that have a tile set (a prefix) count.
int RegionHolding(const MapState& m, float x, float y, int except = 0, bool namedOnly = false);

// Copies row Cur_Region into the Cur_ values and puts the map point at the region's centre. False,
// changing nothing, when the table has no such row.
bool SelectRegion(MapState& m);

// The tile directory of a region: its prefix without the short code (12 characters).
std::string RegionDirectory(const MapRegion& r);
