/*
 * Builds the fixed table of twelve map regions from a grid of four columns by three rows, and
 * finds which row holds a point. cell derives a row's extents from its column's eastern edge and
 * its row's northern edge; only named cells get a name, picture name and tile prefix.
 * BuildRegionTable must run first: RegionHolding and SelectRegion read m.Region, whose index i is
 * row i + 1.
 */
#include "views/map_regions.h"

namespace {

// Each column is 0.75 degrees wide, each row 0.5 high; the example region lies in the second column
// of the middle row. The western column is open sea, hence unnamed.
constexpr float kColumnXmax[4] = {123.125f, 122.375f, 121.625f, 120.875f};
constexpr float kRowYmax[3] = {38.0f, 37.5f, 37.0f};
constexpr float kColumnWidth = 0.75f;
constexpr float kRowHeight = 0.5f;

// Example: cell(1, 1) gives Xmax 122.375, Xmin 121.625, Ymax 37.5, Ymin 37.0. An unnamed cell
// keeps an empty Name, Thumb and Prefix, which is how RegionHolding's namedOnly test skips it.
MapRegion cell(int column, int row, const char* name = "", const char* code = "") {
    MapRegion r;
    r.Xmax = kColumnXmax[column];
    r.Xmin = r.Xmax - kColumnWidth;
    r.Ymax = kRowYmax[row];
    r.Ymin = r.Ymax - kRowHeight;
    if (*name) {
        std::string upper;
        // Each character is shifted from the lowercase range to the uppercase one, so the code is
        // expected to be lowercase letters: "skc" gives "SKC".
        for (const char* p = code; *p; ++p) upper += static_cast<char>(*p - 'a' + 'A');
        r.Name = name;
        r.Thumb = std::string(code) + "_map1.gif";
        r.Prefix = "TOPO\\" + upper + "MAP\\" + code;  // "TOPO\SKCMAP\" is the 12-character directory
    }
    return r;
}

}  // namespace

std::vector<MapRegion> RegionTable() {
    return {
        cell(1, 1, "Skyline Coast", "skc"),
        cell(2, 1, "Oak Valley", "okv"),
        cell(1, 0, "Redwood Hills", "rdh"),
        cell(1, 2, "Pinnacle Range", "pnr"),
        cell(0, 0),
        cell(0, 1),
        cell(0, 2),
        cell(2, 0, "Delta Farms", "dlf"),
        cell(2, 2),
        cell(3, 0),
        cell(3, 1),
        cell(3, 2),
    };
}

void BuildRegionTable(MapState& m) {
    m.Region = RegionTable();
    const MapRegion& first = m.Region.front();
    // The union is seeded from the first row so that the loop needs no sentinel; RegionTable
    // always returns twelve rows, so front() has one.
    m.All_Xmin = first.Xmin, m.All_Xmax = first.Xmax, m.All_Ymin = first.Ymin, m.All_Ymax = first.Ymax;
    for (const MapRegion& r : m.Region) {
        if (r.Xmin < m.All_Xmin) m.All_Xmin = r.Xmin;
        if (r.Xmax > m.All_Xmax) m.All_Xmax = r.Xmax;
        if (r.Ymin < m.All_Ymin) m.All_Ymin = r.Ymin;
        if (r.Ymax > m.All_Ymax) m.All_Ymax = r.Ymax;
    }
}

int RegionHolding(const MapState& m, float x, float y, int except, bool namedOnly) {
    for (size_t i = 0; i < m.Region.size(); ++i) {
        const MapRegion& r = m.Region[i];
        const int row = static_cast<int>(i) + 1;
        if (namedOnly && r.Prefix.empty()) continue;
        // The bounds are strict, so a point exactly on a shared border lies in no row: x = 122.375
        // is the edge of both columns 0 and 1 and returns 0 there.
        if (row != except && r.Ymin < y && y < r.Ymax && r.Xmin < x && x < r.Xmax) return row;
    }
    return 0;
}

bool SelectRegion(MapState& m) {
    // Cur_Region is 1-based, so 0 and any value past the table size are refused before anything is
    // written.
    if (m.Cur_Region < 1 || m.Cur_Region > static_cast<int>(m.Region.size())) return false;
    const MapRegion& r = m.Region[m.Cur_Region - 1];
    m.Cur_Prefix = r.Prefix;
    m.Cur_Xmin = r.Xmin, m.Cur_Xmax = r.Xmax, m.Cur_Ymin = r.Ymin, m.Cur_Ymax = r.Ymax;
    m.Map_Y = (r.Ymax + r.Ymin) / 2;
    m.Map_X = (r.Xmax + r.Xmin) / 2;
    return true;
}

std::string RegionDirectory(const MapRegion& r) {
    return r.Prefix.substr(0, 12);
}
