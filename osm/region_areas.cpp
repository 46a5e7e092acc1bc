#include "osm/region_areas.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "common/numtext.h"
#include "osm/short_names.h"

namespace {

struct Grid {
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    int cells = 1;  // per side

    int cellOf(double x, double y) const {
        const int cx = std::clamp(static_cast<int>((x - minX) / (maxX - minX + 1e-9) * cells), 0, cells - 1);
        const int cy = std::clamp(static_cast<int>((maxY - y) / (maxY - minY + 1e-9) * cells), 0, cells - 1);
        return cy * cells + cx;
    }
};

Grid extentOf(const RoadDatabase& db) {
    Grid g;
    for (int n : db.Road_List) {
        for (const Road_Point& p : db.Road[static_cast<size_t>(n)].Pts) {
            g.minX = std::min<double>(g.minX, p.X);
            g.maxX = std::max<double>(g.maxX, p.X);
            g.minY = std::min<double>(g.minY, p.Y);
            g.maxY = std::max<double>(g.maxY, p.Y);
        }
    }
    return g;
}

std::vector<std::vector<int>> cellRoads(const RoadDatabase& db, const Grid& g) {
    std::vector<std::vector<int>> cells(static_cast<size_t>(g.cells * g.cells));
    for (int n : db.Road_List) {
        std::set<int> in;
        for (const Road_Point& p : db.Road[static_cast<size_t>(n)].Pts) in.insert(g.cellOf(p.X, p.Y));
        for (int c : in) cells[static_cast<size_t>(c)].push_back(n);
    }
    return cells;
}

std::string cellName(const Grid& g, int cell, const std::vector<PlaceInput>& places) {
    const PlaceInput* best = nullptr;
    for (const PlaceInput& p : places) {
        if (p.kind != PlaceInput::Kind::Settlement || p.rank == 4) continue;
        if (p.at.lon > -g.minX || p.at.lon < -g.maxX || p.at.lat < g.minY || p.at.lat > g.maxY) continue;
        if (g.cellOf(-p.at.lon, p.at.lat) != cell) continue;
        if (!best || p.rank < best->rank) best = &p;
    }
    if (best) return ShortName(best->name, 24);
    return "Area " + Digits(cell / g.cells + 1) + "-" + Digits(cell % g.cells + 1);
}

}  // namespace

std::vector<AreaRecord> GridAreas(const RoadDatabase& db, const std::vector<PlaceInput>& places) {
    Grid g = extentOf(db);
    std::vector<std::vector<int>> cells;
    const int most = static_cast<int>(std::sqrt(kMaxAreas));
    for (g.cells = std::max(1, static_cast<int>(std::sqrt(db.Road_Count() / 60.0))); g.cells <= most;
         ++g.cells) {
        cells = cellRoads(db, g);
        size_t fullest = 0;
        for (const auto& c : cells) fullest = std::max(fullest, c.size());
        if (fullest <= static_cast<size_t>(kMaxRoadsPerArea) || g.cells == most) break;
    }
    std::vector<AreaRecord> areas;
    std::set<std::string> names;
    for (size_t c = 0; c < cells.size(); ++c) {
        if (cells[c].empty()) continue;
        AreaRecord a;
        std::string name = cellName(g, static_cast<int>(c), places);
        for (int k = 2; !names.insert(name).second; ++k) name = ShortName(name, 21) + " " + Digits(k);
        a.Name = PadRight(name, 24);
        a.Roads = cells[c];
        if (a.Roads.size() > static_cast<size_t>(kMaxRoadsPerArea)) a.Roads.resize(kMaxRoadsPerArea);
        areas.push_back(std::move(a));
    }
    return areas;
}

std::vector<StartLocationRecord> StartLocations(const std::vector<PlaceInput>& places) {
    std::vector<const PlaceInput*> sorted;
    for (const PlaceInput& p : places)
        if (p.kind == PlaceInput::Kind::Settlement && p.rank <= 4 && !p.name.empty()) sorted.push_back(&p);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PlaceInput* a, const PlaceInput* b) { return a->rank < b->rank; });
    std::vector<StartLocationRecord> out;
    std::set<std::string> taken;
    std::set<std::string> seen;
    for (const PlaceInput* p : sorted) {
        if (out.size() == static_cast<size_t>(kMaxStartLocations)) break;
        if (!seen.insert(p->name).second) continue;
        out.push_back({StartCode(p->name, taken), p->name});
    }
    return out;
}
