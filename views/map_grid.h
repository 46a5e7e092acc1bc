#pragma once
#include "common/map_state.h"
#include "common/view_state.h"
#include "views/map_pictures.h"

// The 4 x 3 grid of map tiles: filling slots, level changes, centring and shifting by a row or column.
// Each routine updates the map state and the view's map and plan limits, and tells `pics` which
// pictures to show; the window then places its boxes from MapState::Slot and Box_*.

// Fills slot `index` for the current map point: the region picture at level 1, else a cache entry of
// the same name, else the tile file.
void Get_Single_Map(MapState& m, MapPictures& pics, int index);

// Index of the first cache entry named like slot `index` (copied into the slot), or -1.
int Check_Backup_Maps(MapState& m, MapPictures& pics, int index);

// Sizes and places the slots and the frame for Map_Level when it changed since the last level.
void Level_Set(MapState& m);
void Picture_Fit(MapState& m);

// All twelve slots around (Map_X, Map_Y), then the cache; the point moves to the grid's centre.
void Get_All_Maps(MapState& m, ViewState& v, MapPictures& pics);

struct CenterResult {
    enum Kind {
        Shown,          // the map shows the point; the window draws the roads on every tile
        Refused,        // the point lies outside every region: the level goes back, nothing else changes
        RegionMissing,  // the zoom fell on region `region`, whose tile set is not installed: unchanged
    } kind = Shown;
    int region = 0;
};

// Shows the map centred on (Map_X, Map_Y) at Map_Level. Zooming in from the overview onto another
// region's extents opens that region at level 1 instead.
CenterResult Center_Map(MapState& m, ViewState& v, MapPictures& pics);

// Opens region row `row` at level 1 (Prev_Region keeps the old row). False, with everything as it was
// and the overview level back, when its tile set is not installed.
bool Switch_Region(MapState& m, ViewState& v, MapPictures& pics, int row);

// Loads region Cur_Region: measures its tile sizes, fills the overview and centres on the region.
// False, with the previous region kept, when the region's own picture or a tile size cannot be had.
bool Region_Load(MapState& m, ViewState& v, MapPictures& pics);

// Builds the region table and shows the overview (the window has loaded the region pictures).
void Region_Overview(MapState& m, ViewState& v, MapPictures& pics);

// Slot `to` takes the extents, name and picture of slot `from`.
void Shift_Map(MapState& m, MapPictures& pics, int from, int to);

// Adds a row at the top (n 2) or bottom (7), or a column at the left (4) or right (5), keeping the
// picture in place; any other n does nothing. Returns whether the grid moved.
bool Shift_Over(MapState& m, ViewState& v, MapPictures& pics, int n);
