/*
 * Turns the map point into tile indices and a file name, tile indices back into extents, and a
 * slot pixel back into a map point. Get_Map_Location must succeed first: it sets Tile_Row,
 * Tile_Col and, at levels 4 and 5, the Quad_ fields that Get_Map_Name and Get_Map_MinMax read.
 * Rows and columns count from a north-east corner, growing southwards and westwards, because X
 * grows to the left. Get_MapBox_Limits takes slots 0 and 11 as the frame's corners, and
 * Get_Plan_Limits extends those extents to the plan box.
 */
#include "views/map_tiles.h"

#include <cmath>
#include <cstdio>

namespace {

// Every index must fit its two- or three-digit field of the file name.
constexpr double kIndexLimit = 99;

bool fits(double v, double lo, double hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

// Zero-pads to `width` digits; a wider value keeps all its digits, and -9 at width 2 gives "-9".
std::string digits(int v, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}

}  // namespace

int FloorInt(double v) {
    return static_cast<int>(std::floor(v));
}

bool Get_Map_Location(MapState& m) {
    const int level = m.Map_Level;
    // Every check comes before any write, so a refused point leaves MapState as it was.
    if (level < 1 || level > kMapLevels || !std::isfinite(m.Map_X) || !std::isfinite(m.Map_Y)) return false;
    if (level == 1) {
        m.Tile_Row = m.Tile_Col = 1;
        return true;
    }
    // The tile size is widened from single precision, never rounded back: see MapState::Tile_Size.
    const double s = m.Tile_Size[level];
    const double x = m.Map_X, y = m.Map_Y;
    if (level <= 3) {
        // Example: Cur_Ymax 37.5, y 37.27, s 0.1 gives floor(2.3) + 1 = row 3. A point north of
        // the region gives row 0 or less.
        const double row = std::floor((m.Cur_Ymax - y) / s) + 1;
        const double col = std::floor((m.Cur_Xmax - x) / s) + 1;
        // -9 is the lowest value that still fits a two-digit field.
        if (!fits(row, -9, kIndexLimit) || !fits(col, -9, kIndexLimit)) return false;
        m.Tile_Row = static_cast<int>(row);
        m.Tile_Col = static_cast<int>(col);
        return true;
    }
    if (!fits(y, 0, 99.999) || !fits(x, 0, 999.999)) return false;
    const int ydeg = FloorInt(y), xdeg = FloorInt(x);
    // Eighths run 1..8: y 37.3 gives ydeg 37 and floor(2.4) + 1 = 3, so the quadrangle's north
    // edge is 37 + 3 x 0.125 = 37.375.
    const int yeighth = FloorInt((y - ydeg) * 8) + 1;
    const int xeighth = FloorInt((x - xdeg) * 8) + 1;
    m.Quad_Ydeg = ydeg, m.Quad_Xdeg = xdeg, m.Quad_Yeighth = yeighth, m.Quad_Xeighth = xeighth;
    m.Tile_Row = FloorInt((ydeg + 0.125 * yeighth - y) / s) + 1;
    m.Tile_Col = FloorInt((xdeg + 0.125 * xeighth - x) / s) + 1;
    return true;
}

std::string Get_Map_Name(const MapState& m) {
    // Column first, then row: column 3, row 5 gives "0305.gif".
    const std::string cr = digits(m.Tile_Col, 2) + digits(m.Tile_Row, 2) + ".gif";
    switch (m.Map_Level) {
        case 2:
            return m.Cur_Prefix + "_map2\\2l" + cr;
        case 3:
            return m.Cur_Prefix + "_map3\\3l" + cr;
        case 4:
        case 5: {
            static const char kEighth[] = "abcdefgh";
            const std::string quad = "q" + digits(m.Quad_Ydeg, 2) + digits(m.Quad_Xdeg, 3) +
                                     kEighth[(m.Quad_Yeighth - 1) & 7] + digits(m.Quad_Xeighth, 1);
            // Quadrangle tiles live under the 12-character directory alone, without the region's
            // code; only the subfolder differs between levels 4 and 5.
            return m.Cur_Prefix.substr(0, 12) + quad + (m.Map_Level == 4 ? "\\024t" : "\\012t") + cr;
        }
        default:
            return "";
    }
}

std::string RegionPictureName(const MapState& m) {
    return m.Cur_Prefix + "_map1\\1l0101.gif";
}

void Get_Map_MinMax(MapState& m, int n) {
    if (n < 0 || n >= kMapSlots) return;
    MapTile& t = m.Tile[n];
    if (m.Map_Level == 1) {
        // Slot n shows region row n + 1; a slot past the table keeps its extents.
        if (n >= static_cast<int>(m.Region.size())) return;
        const MapRegion& r = m.Region[n];
        t.Xmin = r.Xmin, t.Xmax = r.Xmax, t.Ymin = r.Ymin, t.Ymax = r.Ymax;
        return;
    }
    const double s = m.Tile_Size[m.Map_Level];
    double top = m.Cur_Ymax, left = m.Cur_Xmax;
    if (m.Map_Level >= 4) {
        top = m.Quad_Ydeg + 0.125 * m.Quad_Yeighth;
        left = m.Quad_Xdeg + 0.125 * m.Quad_Xeighth;
    }
    // Row 1 spans from top - s up to top. The caller sets Tile_Row and Tile_Col for slot n before
    // calling.
    t.Ymin = static_cast<float>(top - m.Tile_Row * s);
    t.Ymax = static_cast<float>(t.Ymin + s);
    t.Xmin = static_cast<float>(left - m.Tile_Col * s);
    t.Xmax = static_cast<float>(t.Xmin + s);
}

void Get_Coord(MapState& m, double x, double y) {
    const int k = m.Mouse_Tile;
    // An empty slot has no size, and dividing by it is avoided.
    if (k < 0 || k >= kMapSlots || m.Slot[k].Width <= 0 || m.Slot[k].Height <= 0) return;
    const MapTile& t = m.Tile[k];
    // Pixel (0, 0) is the tile's Xmax, Ymax corner; y 50 in a 200-pixel slot lies a quarter of the
    // way down towards Ymin.
    m.Map_Y = static_cast<float>(t.Ymax - (t.Ymax - t.Ymin) * y / m.Slot[k].Height);
    m.Map_X = static_cast<float>(t.Xmax - (t.Xmax - t.Xmin) * x / m.Slot[k].Width);
}

void Get_MapBox_Limits(const MapState& m, ViewState& v) {
    if (m.Map_Level == 1) {
        v.Map_Xmin = m.All_Xmin, v.Map_Xmax = m.All_Xmax, v.Map_Ymin = m.All_Ymin, v.Map_Ymax = m.All_Ymax;
        return;
    }
    // Slot 0 is the top-left tile (largest X and Y) and slot 11 the bottom-right one.
    v.Map_Xmax = m.Tile[0].Xmax, v.Map_Ymax = m.Tile[0].Ymax;
    v.Map_Xmin = m.Tile[11].Xmin, v.Map_Ymin = m.Tile[11].Ymin;
}

void Get_Plan_Limits(const MapState& m, ViewState& v) {
    if (m.Box_Width <= 0 || m.Box_Height <= 0) return;
    const double rx = v.Map_Xmax - v.Map_Xmin, ry = v.Map_Ymax - v.Map_Ymin;
    // Plan pixel = frame pixel + Box_Left. Example: rx 1 degree, Box_Width 800, Box_Left -200 puts
    // the plan's left edge at frame pixel 200, which is Map_Xmax - 0.25.
    v.Plan_Xmax = static_cast<float>(v.Map_Xmax + rx * m.Box_Left / m.Box_Width);
    v.Plan_Xmin = static_cast<float>(v.Plan_Xmax - rx * m.Plan_Width / m.Box_Width);
    v.Plan_Ymax = static_cast<float>(v.Map_Ymax + ry * m.Box_Top / m.Box_Height);
    v.Plan_Ymin = static_cast<float>(v.Plan_Ymax - ry * m.Plan_Height / m.Box_Height);
}
