#pragma once
#include <string>

#include "common/map_state.h"
#include "common/view_state.h"

// Tile indices of (Map_X, Map_Y) at Map_Level: Tile_Row and Tile_Col, and at levels 4 and 5 the
// quadrangle (whole degrees and eighths). Refuses, changing nothing, a point that is not a number or
// whose indices could not be written into a tile name (far outside every region).
bool Get_Map_Location(MapState& m);

// The tile file name for the current level and indices (backslashes as stored); empty at level 1.
std::string Get_Map_Name(const MapState& m);

// The region's own overview picture, the test that its tile set is present.
std::string RegionPictureName(const MapState& m);

// Extents of slot n for the current level from the tile indices (level 1: region row n + 1).
void Get_Map_MinMax(MapState& m, int n);

// The map point under pixel (x, y) of slot Mouse_Tile.
void Get_Coord(MapState& m, double x, double y);

// Map extents covered by the whole tile frame: the union at level 1, else the corner tiles.
void Get_MapBox_Limits(const MapState& m, ViewState& v);

// Map extents visible in the plan box from the frame's position inside it.
void Get_Plan_Limits(const MapState& m, ViewState& v);

// Int of the program's arithmetic (towards minus infinity) for a quotient known to be in range.
int FloorInt(double v);
