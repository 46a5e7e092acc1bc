/*
 * Maps a mouse position on a tile to a place in the plan, and scrolls the tile frame for travel.
 * planPoint turns slot pixels into frame pixels through Slot Left/Top, then into plan pixels
 * through Box_Left/Top; TravelZone and Travel both start from it. Travel moves the frame by up to
 * two steps and asks Shift_Over for a row or column when the region goes on past the grid. It then
 * clamps the frame to the plan margin and recomputes the map point and the plan limits.
 * Check_For_Travel sets Travel_Armed, and a Release clears it.
 */
#include "views/map_travel.h"

#include <algorithm>

#include "views/map_grid.h"
#include "views/map_tiles.h"

namespace {

// The point in the plan, or false when it lies outside the frame or the plan.
bool planPoint(const MapState& m, int index, double x, double y, double& px, double& py) {
    if (index < 0 || index >= kMapSlots) return false;
    const double fx = x + m.Slot[index].Left, fy = y + m.Slot[index].Top;
    px = fx + m.Box_Left;
    py = fy + m.Box_Top;
    return fx >= 0 && fy >= 0 && fx <= m.Box_Width && fy <= m.Box_Height && px >= 0 && py >= 0 &&
           px <= m.Plan_Width && py <= m.Plan_Height;
}

// 0 below lo x size, 1 from lo to hi inclusive, 2 above. Example: px 50 in an 800-pixel plan
// (below 80) with py 300 of 600 gives zone 1 + 0 + 3 x 1 = 4, the left middle.
int band3(double p, double size, double lo, double hi) {
    if (p < lo * size) return 0;
    return p <= hi * size ? 1 : 2;
}

}  // namespace

int TravelZone(const MapState& m, int index, double x, double y) {
    double px = 0, py = 0;
    if (!planPoint(m, index, x, y, px, py)) return 0;
    return 1 + band3(px, m.Plan_Width, 0.1, 0.9) + 3 * band3(py, m.Plan_Height, 0.1, 0.9);
}

int Check_For_Travel(MapState& m, int index, double x, double y) {
    const int code = TravelZone(m, index, x, y);
    m.Travel_Armed = code != 0 && code != 5 ? 1 : 0;
    return code;
}

int TravelDeltaX(double p, double size) {
    // At exactly 0 or size the pointer is on the plan's edge and nothing moves; a value on a band
    // border falls in the later band.
    if (p <= 0 || p >= size) return 0;
    if (p < 0.2 * size) return -2;
    if (p < 0.4 * size) return -1;
    if (p < 0.6 * size) return 0;
    return p < 0.8 * size ? 1 : 2;
}

int TravelDeltaY(double p, double size) {
    // Bands (0, .2], [.2, .4], (.4, .6), [.6, .8], [.8, 1]: a value on a shared border takes the later.
    if (p <= 0 || p > size) return 0;
    if (p < 0.2 * size) return -2;
    if (p <= 0.4 * size) return -1;
    if (p < 0.6 * size) return 0;
    return p < 0.8 * size ? 1 : 2;
}

TravelStep Travel(MapState& m, ViewState& v, MapPictures& pics, int index, double x, double y,
                  TravelOpt opt) {
    TravelStep step;
    double px = 0, py = 0;
    // A point outside is taken as (0, 0): the arrow shows top left, but both deltas are 0, so the
    // frame does not move.
    if (!planPoint(m, index, x, y, px, py)) px = py = 0;
    const double W = m.Plan_Width, H = m.Plan_Height;
    step.arrow = 1 + band3(px, W, 0.4, 0.6) + 3 * band3(py, H, 0.4, 0.6);
    if (opt == TravelOpt::Hover) return step;

    const double unit = m.Travel_Step > 0 ? m.Travel_Step : 1;
    // The frame moves against the delta: a pointer in the left fifth (-2) raises Box_Left by two
    // units and brings more of the west into view.
    double top = m.Box_Top - TravelDeltaY(py, H) * unit;
    double left = m.Box_Left - TravelDeltaX(px, W) * unit;
    if (m.Map_Level >= 2) {
        const double lw = m.Level_Width[m.Map_Level], lh = m.Level_Height[m.Map_Level];
        // A positive top leaves a gap above the frame, so a row is added, but only while the
        // region reaches north of slot 0. Subtracting one tile height keeps the picture where it
        // was.
        if (top > 0 && m.Cur_Ymax > m.Tile[0].Ymax) {
            Shift_Over(m, v, pics, 2);
            top -= lh;
        } else if (top < -lh && m.Tile[11].Ymin > m.Cur_Ymin) {
            Shift_Over(m, v, pics, 7);
            top += lh;
        }
        if (left > 0 && m.Cur_Xmax > m.Tile[0].Xmax) {
            Shift_Over(m, v, pics, 4);
            left -= lw;
        } else if (left < -lw && m.Tile[11].Xmin > m.Cur_Xmin) {
            Shift_Over(m, v, pics, 5);
            left += lw;
        }
    }
    const double margin = v.Plot_Margin;
    // Clamps top to at most margin x H, and lets the frame's bottom rise no higher than (1 -
    // margin) x H. Example: H 600, margin 0.05, Box_Height 900 allows -330..30.
    top = std::max(std::min(top, margin * H), (1 - margin) * H - m.Box_Height);
    left = std::max(std::min(left, margin * W), (1 - margin) * W - m.Box_Width);
    step.moved = top != m.Box_Top || left != m.Box_Left;
    m.Box_Top = top;
    m.Box_Left = left;
    // Get_Coord reads Mouse_Tile and the new box position, so both are set before it runs.
    m.Mouse_Tile = index;
    Get_Coord(m, x, y);
    Get_Plan_Limits(m, v);
    if (opt == TravelOpt::Release) {
        step.redrawRoads = true;
        m.Travel_Armed = 0;
    }
    return step;
}
