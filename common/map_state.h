#pragma once
#include <array>
#include <string>
#include <vector>

// One row of the region table. Rows with extents only (empty name, thumbnail and prefix) fill the
// overview with blank areas.
struct MapRegion {
    std::string Name;
    std::string Thumb;   // overview picture in the data directory, e.g. "skc_map1.gif"
    std::string Prefix;  // 12-character tile directory (relative to the data directory) + short code
    float Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;  // map degrees; X grows to the left
};

// What one tile slot or cache entry holds besides its picture.
struct MapTile {
    std::string Name;  // the tile file name as stored (backslashes); empty at level 1
    float Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
};

// Where a tile box lies inside the tile frame, in pixels.
struct MapSlotBox {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

constexpr int kMapSlots = 12;  // a 4 x 3 grid: column s % 4 (0 left), row s / 4 (0 top)
constexpr int kMapLevels = 5;
constexpr int kRegionCount = 12;

// The map behind the plan: region table, zoom level, tile grid, cache and frame position. Geometry is
// in pixels of the plan box; map quantities are single-precision degrees as the region table gives them.
struct MapState {
    std::vector<MapRegion> Region;  // rows 1..12 at index 0..11, empty until the table is built
    float All_Xmin = 0, All_Xmax = 0, All_Ymin = 0, All_Ymax = 0;
    int Cur_Region = 1;
    int Prev_Region = 0;
    std::string Cur_Prefix;
    float Cur_Xmin = 0, Cur_Xmax = 0, Cur_Ymin = 0, Cur_Ymax = 0;

    int Map_Level = 1;
    int Last_Level = 0;  // level shown before the last change, 0 after a region load
    // Tile edge in degrees per level 1..5 (index 0 unused). Kept in single precision on purpose: at
    // levels 4 and 5 the stored value is a little above 0.025 / 0.0125, which keeps a point on a
    // quadrangle's lower or right edge in that quadrangle's last row or column.
    std::array<float, kMapLevels + 1> Tile_Size{0, 1.0f, 0.25f, 0.0625f, 0.025f, 0.0125f};
    std::array<double, kMapLevels + 1> Level_Width{};  // tile picture size per level, pixels
    std::array<double, kMapLevels + 1> Level_Height{};

    std::array<MapTile, kMapSlots> Tile{};
    std::array<MapTile, kMapSlots> Cache{};
    std::array<MapSlotBox, kMapSlots> Slot{};

    float Map_X = 0, Map_Y = 0;  // the point to load around, or the point last under the mouse
    float Saved_X = 0, Saved_Y = 0;
    int Tile_Row = 0, Tile_Col = 0, Quad_Ydeg = 0, Quad_Xdeg = 0, Quad_Yeighth = 0, Quad_Xeighth = 0;

    // The tile frame inside the plan box, and the plan box itself (pixels).
    double Box_Left = 0, Box_Top = 0, Box_Width = 0, Box_Height = 0;
    double Plan_Width = 0, Plan_Height = 0;

    int Travel_Armed = 0;
    // Screen pixels the frame moves per pixel of a travel step: the tiles' magnification on screen, so a
    // step covers the same ground however large the tiles are shown.
    double Travel_Step = 1;
    int Mouse_Tile = 0;  // the slot last under the mouse
};
