#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "common/numtext.h"
#include "roads/road_file_writer.h"
#include "tools/rwgen.h"
#include "tools/rwgen_terrain.h"

// Each start location lies at a crossroad of two roads, the junction nearest to where the place is
// meant to be. The example region (fixed seed) gives, as code: start road, crossing road
//   HBV Harbor Village Station      road 23, crossing 36
//   GCB Gull Cove Beach Lot         road 93, crossing 94
//   MDT Madrone Town Plaza          road 26, crossing 39
//   ALV Alder Valley Library        road 87, crossing 88
//   SKG Skyline Gap Vista Lot       road 16, crossing 58
//   OKC Oak Canyon Fire Station     road 59, crossing 60
//   FHS Foothill Community Center   road 61, crossing 64
// rwgen prints this table as it runs and leaves it in GenContext::starts for the steps after this one.

namespace {

struct StartPlace {
    const char* code;
    const char* name;
    double u, v;  // fraction of the region from the east edge and from the south edge
};

const StartPlace kStartPlaces[] = {
    {"HBV", "Harbor Village Station", 0.92, 0.15},    {"GCB", "Gull Cove Beach Lot", 0.90, 0.80},
    {"MDT", "Madrone Town Plaza", 0.12, 0.25},        {"ALV", "Alder Valley Library", 0.20, 0.80},
    {"SKG", "Skyline Gap Vista Lot", -1, 0.50},       {"OKC", "Oak Canyon Fire Station", 0.68, 0.45},
    {"FHS", "Foothill Community Center", 0.35, 0.55},
};

struct Crossroad {
    int road, crossing;
    float x, y;
};

// Every crossroad point of a road with another road (not with a named crossing).
std::vector<Crossroad> crossroads(const RoadDatabase& db) {
    std::vector<Crossroad> out;
    for (int n : db.Road_List)
        for (const Road_Point& p : db.Road[n].Pts)
            if (p.Id >= 11 && p.Id <= 999 && db.Road[p.Id].Kind == 1) out.push_back({n, p.Id, p.X, p.Y});
    return out;
}

}  // namespace

bool GenStart(GenContext& ctx, std::string& error) {
    const auto candidates = crossroads(ctx.roads);
    if (candidates.empty()) return error = "the region has no crossroads", false;
    std::set<std::pair<float, float>> taken;
    ctx.starts.clear();
    ctx.roads.Start_Location.clear();
    for (const StartPlace& place : kStartPlaces) {
        const double y = kRegionSouth + place.v * (kRegionNorth - kRegionSouth);
        const double x = place.u < 0 ? RidgeCrestX(y) : kRegionEast + place.u * (kRegionWest - kRegionEast);
        const Crossroad* best = nullptr;
        double bestMiles = 1e9;
        for (const Crossroad& c : candidates) {
            const double miles = std::hypot((c.x - x) * kMilesPerDegreeX, (c.y - y) * kMilesPerDegreeY);
            if (miles < bestMiles && !taken.count({c.x, c.y})) bestMiles = miles, best = &c;
        }
        taken.insert({best->x, best->y});
        ctx.starts.push_back({place.code, place.name, best->road, best->crossing});
        ctx.roads.Start_Location.push_back({place.code, place.name});
        std::printf("start %s %-26s road %d, crossing %d\n", place.code, place.name, best->road,
                    best->crossing);
    }
    return WriteGenFile(ctx, "START.LIB", StartFileText(ctx.roads), error);
}
