/*
 * Keeps the map picture slots in step with the map point and level. At level 1 the slots hold
 * region overviews placed by their extents; at deeper levels they hold a 4-by-3 grid of equal
 * tiles around Map_X and Map_Y, with larger X lying further left. Each slot is filled by
 * Get_Single_Map, which reuses a cached tile of the same name, and the cache is refreshed only
 * after a whole fill or shift.
 */
#include "views/map_grid.h"

#include <cmath>

#include "views/map_regions.h"
#include "views/map_tiles.h"

void Get_Single_Map(MapState& m, MapPictures& pics, int index) {
    if (index < 0 || index >= kMapSlots) return;
    if (m.Map_Level == 1) {
        // Level 1 slots show region pictures with their extents; tile names and the cache play no
        // part.
        pics.ShowRegion(index, index + 1);
        Get_Map_MinMax(m, index);
        return;
    }
    if (!Get_Map_Location(m)) {
        // No tile can be named here: an empty slot with no extents.
        m.Tile[index] = MapTile{};
        pics.Clear(index);
        return;
    }
    m.Tile[index].Name = Get_Map_Name(m);
    // A cached tile brings its extents along, so neither MinMax nor a load is needed.
    if (Check_Backup_Maps(m, pics, index) >= 0) return;
    Get_Map_MinMax(m, index);
    pics.LoadTile(index, m.Tile[index].Name);
}

int Check_Backup_Maps(MapState& m, MapPictures& pics, int index) {
    for (int i = 0; i < kMapSlots; ++i) {
        if (m.Cache[i].Name.empty() || m.Cache[i].Name != m.Tile[index].Name) continue;
        m.Tile[index] = m.Cache[i];
        pics.FromCache(index, i);
        return i;
    }
    return -1;
}

void Level_Set(MapState& m) {
    if (m.Map_Level == m.Last_Level) return;
    Picture_Fit(m);
    m.Last_Level = m.Map_Level;
}

void Picture_Fit(MapState& m) {
    const double W = m.Level_Width[m.Map_Level], H = m.Level_Height[m.Map_Level];
    if (m.Map_Level == 1) {
        if (m.Region.empty()) return;
        const MapRegion& first = m.Region.front();
        // Every region is scaled as the first is: W = 400 over a first region 2 units wide gives
        // sx = 200, and a region whose Xmax is 1 below All_Xmax then starts 200 right of the box's
        // edge.
        const double sx = W / (first.Xmax - first.Xmin), sy = H / (first.Ymax - first.Ymin);
        for (int s = 0; s < kMapSlots && s < static_cast<int>(m.Region.size()); ++s) {
            const MapRegion& r = m.Region[s];
            m.Slot[s] = {(m.All_Xmax - r.Xmax) * sx, (m.All_Ymax - r.Ymax) * sy, (r.Xmax - r.Xmin) * sx,
                         (r.Ymax - r.Ymin) * sy};
        }
        m.Box_Width = (m.All_Xmax - m.All_Xmin) * sx;
        m.Box_Height = (m.All_Ymax - m.All_Ymin) * sy;
        return;
    }
    // Every tile of a level has the same picture size, so slot 0 is sized like the others.
    for (int s = 0; s < kMapSlots; ++s) m.Slot[s] = {(s % 4) * W, (s / 4) * H, W, H};
    m.Box_Width = 4 * W;
    m.Box_Height = 3 * H;
}

void Get_All_Maps(MapState& m, ViewState& v, MapPictures& pics) {
    if (m.Map_Level == 1) {
        for (int s = 0; s < kMapSlots; ++s) Get_Single_Map(m, pics, s);
        Get_MapBox_Limits(m, v);
        return;
    }
    const double s = m.Tile_Size[m.Map_Level];
    // yc is the centre of the tile row holding Map_Y and xc the nearest tile edge, since three
    // rows centre on a tile and four columns on an edge: Cur_Xmax = Cur_Ymax = 10, s = 1 and Map_X
    // = Map_Y = 7.3 give yc = 7.5 and xc = 7.
    const double yc = m.Cur_Ymax - (std::floor((m.Cur_Ymax - m.Map_Y) / s) + 0.5) * s;
    const double xc = m.Cur_Xmax - std::floor((m.Cur_Xmax - m.Map_X) / s + 0.5) * s;
    if (!std::isfinite(xc) || !std::isfinite(yc)) return;
    for (int slot = 0; slot < kMapSlots; ++slot) {
        const int row = slot / 4, col = slot % 4;
        m.Map_Y = static_cast<float>(yc + (1 - row) * s);
        m.Map_X = static_cast<float>(xc + (1.5 - col) * s);
        Get_Single_Map(m, pics, slot);
    }
    // The cache is replaced only now, so each lookup above searched the tiles held before this
    // fill.
    m.Cache = m.Tile;
    pics.KeepInCache();
    m.Map_X = static_cast<float>(xc), m.Map_Y = static_cast<float>(yc);
    Get_MapBox_Limits(m, v);
    Get_Plan_Limits(m, v);
}

namespace {

void centerOverview(MapState& m, ViewState& v) {
    const double rx = v.Map_Xmax - v.Map_Xmin, ry = v.Map_Ymax - v.Map_Ymin;
    if (rx <= 0 || ry <= 0) return;
    // Brings the map point to the plan's centre: Plan_Width 800, Box_Width 600, rx 6 and a Map_X
    // one unit above the range's middle give Box_Left = 100 + 100 = 200.
    m.Box_Left =
        (m.Plan_Width - m.Box_Width) / 2 + m.Box_Width / rx * (m.Map_X - (v.Map_Xmax + v.Map_Xmin) / 2);
    m.Box_Top =
        (m.Plan_Height - m.Box_Height) / 2 + m.Box_Height / ry * (m.Map_Y - (v.Map_Ymax + v.Map_Ymin) / 2);
    Get_Plan_Limits(m, v);
}

// Levels 2..5: the grid is laid so the point comes to the plan's centre.
void centerTiles(MapState& m, ViewState& v, MapPictures& pics) {
    const double s = m.Tile_Size[m.Map_Level];
    if (m.Box_Width <= 0 || m.Box_Height <= 0) return;
    // The plan's top left corner, and the tile that holds it.
    m.Map_X = static_cast<float>(m.Map_X + 2 * s / m.Box_Width * m.Plan_Width);
    m.Map_Y = static_cast<float>(m.Map_Y + 1.5 * s / m.Box_Height * m.Plan_Height);
    if (!Get_Map_Location(m)) return;
    Get_Map_MinMax(m, 0);
    // Box_Width / (4 s) converts map units to drawing units, so the box starts left of the plan by
    // the corner's distance from the tile's Xmax edge.
    m.Box_Left = -(m.Box_Width / (4 * s)) * (m.Tile[0].Xmax - m.Map_X);
    m.Box_Top = -(m.Box_Height / (3 * s)) * (m.Tile[0].Ymax - m.Map_Y);
    // The map point becomes the centre of the grid whose top left tile is that tile, for
    // Get_All_Maps to lay out.
    m.Map_Y = static_cast<float>(m.Tile[0].Ymax - 1.5 * s);
    m.Map_X = static_cast<float>(m.Tile[0].Xmax - 2 * s);
    Get_All_Maps(m, v, pics);
}

}  // namespace

CenterResult Center_Map(MapState& m, ViewState& v, MapPictures& pics) {
    m.Saved_Y = m.Map_Y, m.Saved_X = m.Map_X;
    if (m.Map_Level > 1 && RegionHolding(m, m.Map_X, m.Map_Y) == 0) {
        // Nothing to zoom onto out here: keep the level that is shown.
        m.Map_Level = m.Last_Level > 0 ? m.Last_Level : 1;
        return {CenterResult::Refused, 0};
    }
    if (m.Last_Level == 1 && m.Map_Level > 1) {
        // Rows of extents only have nothing to open: zooming onto them stays in the current region.
        const int row = RegionHolding(m, m.Map_X, m.Map_Y, m.Cur_Region, true);
        if (row != 0) {
            // A switch ends in Region_Load's own Center_Map, which leaves the new region at level
            // 1, centred on the point.
            if (Switch_Region(m, v, pics, row)) return {CenterResult::Shown, row};
            return {CenterResult::RegionMissing, row};
        }
    }
    if (m.Map_Level != m.Last_Level) {
        Level_Set(m);
        if (m.Map_Level == 1) Get_All_Maps(m, v, pics);
    }
    if (m.Map_Level == 1) {
        centerOverview(m, v);
    } else {
        centerTiles(m, v, pics);
        m.Map_Y = m.Saved_Y, m.Map_X = m.Saved_X;
    }
    return {CenterResult::Shown, 0};
}

bool Switch_Region(MapState& m, ViewState& v, MapPictures& pics, int row) {
    const int old = m.Cur_Region;
    m.Cur_Region = row;
    if (Region_Load(m, v, pics)) {
        m.Prev_Region = old;
        return true;
    }
    // Region_Load's rollback restores m as it was after Cur_Region became row, so the old region
    // is put back here.
    m.Cur_Region = old;
    m.Map_Level = 1;  // the list asked for a level of the region that is not there
    return false;
}

bool Region_Load(MapState& m, ViewState& v, MapPictures& pics) {
    const MapState before = m;
    const ViewState viewBefore = v;
    const auto fail = [&] {
        m = before;
        v = viewBefore;
        return false;
    };
    if (!SelectRegion(m) || !pics.LoadRegionPicture(RegionPictureName(m))) return fail();
    const float x = m.Map_X, y = m.Map_Y;
    // Each level's picture size is measured from the tile that slot 0 gets at the same point;
    // Picture_Fit scales by these sizes.
    for (int level = kMapLevels; level >= 1; --level) {
        m.Map_Level = level;
        m.Map_X = x, m.Map_Y = y;
        Get_Single_Map(m, pics, 0);
        const int w = pics.PictureWidth(0), h = pics.PictureHeight(0);
        if (w <= 0 || h <= 0) return fail();
        m.Level_Width[level] = w;
        m.Level_Height[level] = h;
    }
    m.Map_X = x, m.Map_Y = y;
    m.Last_Level = 0;
    m.Map_Level = 1;
    Level_Set(m);
    for (int s = 0; s < kMapSlots; ++s) Get_Single_Map(m, pics, s);
    Get_MapBox_Limits(m, v);
    Get_Plan_Limits(m, v);
    Center_Map(m, v, pics);
    return true;
}

void Region_Overview(MapState& m, ViewState& v, MapPictures& pics) {
    BuildRegionTable(m);
    m.Map_Level = 1;
    Get_Single_Map(m, pics, 0);
    if (pics.PictureWidth(0) > 0 && pics.PictureHeight(0) > 0) {
        m.Level_Width[1] = pics.PictureWidth(0);
        m.Level_Height[1] = pics.PictureHeight(0);
    }
    Get_MapBox_Limits(m, v);
    Get_Plan_Limits(m, v);
    // Center_Map fits and loads every overview slot only when the level shown before was not 1.
    Center_Map(m, v, pics);
}

void Shift_Map(MapState& m, MapPictures& pics, int from, int to) {
    m.Tile[to] = m.Tile[from];
    pics.MoveTile(from, to);
}

namespace {

struct ShiftPlan {
    int n;
    int copies[9][2];
    int copyCount;
    int fresh[4];  // the emptied slots, in the order they are filled
    int freshCount;
};

// For each n, every copy reads its source before that slot is overwritten, e.g. 7 to 11 comes
// before 3 to 7; 2 and 7 move rows down or up, and 4 and 5 move columns right or left.
const ShiftPlan kShifts[] = {
    {2, {{7, 11}, {6, 10}, {5, 9}, {4, 8}, {3, 7}, {2, 6}, {1, 5}, {0, 4}}, 8, {3, 2, 1, 0}, 4},
    {7, {{7, 3}, {6, 2}, {5, 1}, {4, 0}, {11, 7}, {10, 6}, {9, 5}, {8, 4}}, 8, {8, 9, 10, 11}, 4},
    {4, {{10, 11}, {6, 7}, {2, 3}, {9, 10}, {5, 6}, {1, 2}, {8, 9}, {4, 5}, {0, 1}}, 9, {0, 4, 8}, 3},
    {5, {{9, 8}, {5, 4}, {1, 0}, {10, 9}, {6, 5}, {2, 1}, {11, 10}, {7, 6}, {3, 2}}, 9, {3, 7, 11}, 3},
};

// The map point a new slot is loaded for, around the frame's centre (xc, yc).
void freshPoint(int n, int slot, double xc, double yc, double s, double& x, double& y) {
    const int row = slot / 4, col = slot % 4;
    if (n == 2 || n == 7) {
        // Seen from the frame's centre, a fresh row lies 2 tiles out and a fresh column 2.5 tiles
        // out: with row 0 at yc + s as Get_All_Maps lays it, a new top row is sought at yc + 2s.
        y = n == 2 ? yc + 2 * s : yc - 2 * s;
        x = xc + (1.5 - col) * s;
    } else {
        x = n == 4 ? xc + 2.5 * s : xc - 2.5 * s;
        y = yc + (1 - row) * s;
    }
}

}  // namespace

bool Shift_Over(MapState& m, ViewState& v, MapPictures& pics, int n) {
    const ShiftPlan* plan = nullptr;
    for (const ShiftPlan& p : kShifts)
        if (p.n == n) plan = &p;
    if (plan == nullptr || m.Map_Level < 2) return false;
    m.Saved_X = m.Map_X, m.Saved_Y = m.Map_Y;
    const double xc = (v.Map_Xmax + v.Map_Xmin) / 2.0, yc = (v.Map_Ymax + v.Map_Ymin) / 2.0;
    const double s = m.Tile_Size[m.Map_Level];
    for (int i = 0; i < plan->copyCount; ++i) Shift_Map(m, pics, plan->copies[i][0], plan->copies[i][1]);
    // Moving the box back one tile keeps each copied tile where it was on screen: a tile moved
    // from row r to r + 1 draws at the same y.
    if (n == 2) m.Box_Top -= m.Level_Height[m.Map_Level];
    if (n == 7) m.Box_Top += m.Level_Height[m.Map_Level];
    if (n == 4) m.Box_Left -= m.Level_Width[m.Map_Level];
    if (n == 5) m.Box_Left += m.Level_Width[m.Map_Level];
    for (int i = 0; i < plan->freshCount; ++i) {
        const int slot = plan->fresh[i];
        m.Tile[slot] = MapTile{};
        pics.Clear(slot);
    }
    // Lookups still search the pre-shift cache, so shifting back finds the row or column just
    // dropped.
    for (int i = 0; i < plan->freshCount; ++i) {
        const int slot = plan->fresh[i];
        double x = 0, y = 0;
        freshPoint(n, slot, xc, yc, s, x, y);
        m.Map_X = static_cast<float>(x), m.Map_Y = static_cast<float>(y);
        Get_Single_Map(m, pics, slot);
    }
    m.Map_X = m.Saved_X, m.Map_Y = m.Saved_Y;
    m.Cache = m.Tile;
    pics.KeepInCache();
    Get_MapBox_Limits(m, v);
    Get_Plan_Limits(m, v);
    return true;
}
