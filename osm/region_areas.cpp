#include "osm/region_areas.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "common/numtext.h"
#include "osm/short_names.h"

namespace {

// Start location names run to the end of their line; a long one is shortened like a road name.
constexpr size_t kStartNameWidth = 40;

// A part of the region in map coordinates (X degrees west), half-open on its upper sides.
struct Box {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::vector<int> roads;

    bool Holds(double x, double y) const { return x >= minX && x < maxX && y >= minY && y < maxY; }
};

Box extentOf(const RoadDatabase& db, const std::vector<int>& roads) {
    Box b{1e9, 1e9, -1e9, -1e9, {}};
    for (int n : roads) {
        for (const Road_Point& p : db.Road[static_cast<size_t>(n)].Pts) {
            b.minX = std::min<double>(b.minX, p.X);
            b.maxX = std::max<double>(b.maxX, p.X);
            b.minY = std::min<double>(b.minY, p.Y);
            b.maxY = std::max<double>(b.maxY, p.Y);
        }
        b.roads.push_back(n);
    }
    b.maxX += 1e-6;  // the easternmost and northernmost points belong in
    b.maxY += 1e-6;
    return b;
}

// The roads of `from` with a point inside `box`.
void fill(Box& box, const std::vector<int>& from, const RoadDatabase& db) {
    for (int n : from) {
        for (const Road_Point& p : db.Road[static_cast<size_t>(n)].Pts) {
            if (!box.Holds(p.X, p.Y)) continue;
            box.roads.push_back(n);
            break;
        }
    }
}

// An even grid, as many cells as give about 60 roads each.
std::vector<Box> grid(const RoadDatabase& db, const Box& all) {
    const int side = std::clamp(static_cast<int>(std::sqrt(db.Road_Count() / 60.0)), 1,
                                static_cast<int>(std::sqrt(kMaxAreas)));
    const double w = (all.maxX - all.minX) / side, h = (all.maxY - all.minY) / side;
    std::vector<Box> boxes;
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            // North-west first, as the plan shows it (X grows westward).
            Box b{all.maxX - (col + 1) * w,
                  all.maxY - (row + 1) * h,
                  all.maxX - col * w,
                  all.maxY - row * h,
                  {}};
            if (col == side - 1) b.minX = all.minX;
            if (row == side - 1) b.minY = all.minY;
            fill(b, all.roads, db);
            if (!b.roads.empty()) boxes.push_back(std::move(b));
        }
    }
    return boxes;
}

// Halves the fullest box along its longer side until every box holds at most 200 roads or there are
// 100 areas.
void refine(std::vector<Box>& boxes, const RoadDatabase& db) {
    while (boxes.size() < static_cast<size_t>(kMaxAreas)) {
        auto fullest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return a.roads.size() < b.roads.size();
        });
        if (fullest->roads.size() <= static_cast<size_t>(kMaxRoadsPerArea)) return;
        Box whole = std::move(*fullest);
        boxes.erase(fullest);
        Box a = whole, b = whole;
        a.roads.clear();
        b.roads.clear();
        if ((whole.maxX - whole.minX) >= (whole.maxY - whole.minY) * db.XYFACTOR)
            a.maxX = b.minX = (whole.minX + whole.maxX) / 2;
        else
            a.maxY = b.minY = (whole.minY + whole.maxY) / 2;
        for (Box* half : {&a, &b}) {
            fill(*half, whole.roads, db);
            if (!half->roads.empty()) boxes.push_back(std::move(*half));
        }
    }
}

// The largest settlement inside `box`; nullptr when none is.
const PlaceInput* largestIn(const Box& box, const std::vector<PlaceInput>& places) {
    const PlaceInput* best = nullptr;
    for (const PlaceInput& p : places) {
        if (p.kind != PlaceInput::Kind::Settlement || p.rank == 4 || !box.Holds(-p.at.lon, p.at.lat))
            continue;
        if (!best || p.rank < best->rank) best = &p;
    }
    return best;
}

// Named after the largest settlement in its cell, else in the stretch its roads cover (an area's roads
// reach beyond its cell), else by its number.
std::string boxName(const Box& box, size_t index, const std::vector<PlaceInput>& places,
                    const RoadDatabase& db) {
    const PlaceInput* best = largestIn(box, places);
    if (!best) best = largestIn(extentOf(db, box.roads), places);
    if (best) return ShortName(best->name, 24);
    return "Area " + Digits(static_cast<long>(index + 1));
}

}  // namespace

std::vector<AreaRecord> GridAreas(const RoadDatabase& db, const std::vector<PlaceInput>& places) {
    if (db.Road_List.empty()) return {};
    std::vector<Box> boxes = grid(db, extentOf(db, db.Road_List));
    refine(boxes, db);
    std::vector<AreaRecord> areas;
    std::set<std::string> names;
    for (size_t k = 0; k < boxes.size(); ++k) {
        AreaRecord a;
        std::string name = boxName(boxes[k], k, places, db);
        for (int n = 2; !names.insert(name).second; ++n) name = ShortName(name, 21) + " " + Digits(n);
        a.Name = PadRight(name, 24);
        a.Roads = std::move(boxes[k].roads);
        if (a.Roads.size() > static_cast<size_t>(kMaxRoadsPerArea)) a.Roads.resize(kMaxRoadsPerArea);
        areas.push_back(std::move(a));
    }
    return areas;
}

std::vector<StartLocationRecord> StartLocations(const std::vector<PlaceInput>& places) {
    std::vector<const PlaceInput*> sorted;
    for (const PlaceInput& p : places)
        if (p.kind == PlaceInput::Kind::Settlement && p.rank <= 4 && !p.name.empty()) sorted.push_back(&p);
    // In an order the extract's box does not change, so a place keeps its code from import to import
    // as long as the places that compete for it stay the same.
    std::sort(sorted.begin(), sorted.end(), [](const PlaceInput* a, const PlaceInput* b) {
        return std::tie(a->rank, a->name, a->at.lat, a->at.lon) <
               std::tie(b->rank, b->name, b->at.lat, b->at.lon);
    });
    std::vector<StartLocationRecord> out;
    std::set<std::string> taken;
    std::set<std::string> seen;
    for (const PlaceInput* p : sorted) {
        if (out.size() == static_cast<size_t>(kMaxStartLocations)) break;
        if (!seen.insert(p->name).second) continue;
        out.push_back({StartCode(p->name, taken), ShortName(p->name, kStartNameWidth)});
    }
    return out;
}
