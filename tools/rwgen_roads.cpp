#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "common/numtext.h"
#include "roads/densify.h"
#include "roads/road_file_writer.h"
#include "roads/roads_a_reader.h"
#include "roads/roads_b_reader.h"
#include "tools/rwgen.h"
#include "tools/rwgen_names.h"
#include "tools/rwgen_network.h"
#include "tools/rwgen_terrain.h"

namespace {

constexpr uint64_t kSeed = 20261214;
constexpr int kFirstRoad = 11;
constexpr int kFirstCrossing = 901;
constexpr int kFirstLandmark = 1001;
constexpr double kPointSpacing = 0.45;  // miles between stored points along the line
constexpr double kWinding = 1.03;  // surveyed miles per mile of the drawn line (it leaves out small bends)
constexpr double kPi = 3.14159265358979323846;

double round4(double v) {
    return std::round(v * 10000.0) / 10000.0;
}
double round2(double v) {
    return std::round(v * 100.0) / 100.0;
}
double regionX(double u) {
    return kRegionEast + u * (kRegionWest - kRegionEast);
}
double regionY(double v) {
    return kRegionSouth + v * (kRegionNorth - kRegionSouth);
}
double acrossU(double x) {
    return (x - kRegionEast) / (kRegionWest - kRegionEast);
}
double alongV(double y) {
    return (y - kRegionSouth) / (kRegionNorth - kRegionSouth);
}

double milesBetween(double x1, double y1, double x2, double y2) {
    return std::hypot((x2 - x1) * kMilesPerDegreeX, (y2 - y1) * kMilesPerDegreeY);
}

struct Placed {
    double x, y;
    int id;
};

// Stored points strictly between two junctions: a line bowed and wound a little, more on steep ground.
// The offset vanishes at both ends and stays within 15% of the edge length, so lines of different
// edges never cross.
void addEdgePoints(const GenNode& a, const GenNode& b, GenRandom& rng, std::vector<Placed>& out) {
    const double ax = a.x * kMilesPerDegreeX, ay = a.y * kMilesPerDegreeY;
    const double bx = b.x * kMilesPerDegreeX, by = b.y * kMilesPerDegreeY;
    const double len = std::hypot(bx - ax, by - ay);
    const int count = std::max(2, static_cast<int>(std::lround(len / kPointSpacing)));
    const double steep =
        std::min(1.0, std::fabs(TerrainElevation(b.x, b.y) - TerrainElevation(a.x, a.y)) / 1200);
    const double bow = rng.Uniform(-0.06, 0.06);
    const double wind = rng.Uniform(0.02, 0.04 + 0.05 * steep);
    const double waves = rng.Uniform(1.0, 2.0 + 1.5 * steep);
    const double phase = rng.Uniform(0, 2 * kPi);
    const double nx = -(by - ay) / len, ny = (bx - ax) / len;
    for (int i = 1; i <= count; ++i) {
        const double t = static_cast<double>(i) / (count + 1);
        const double off = len * std::sin(kPi * t) * (bow + wind * std::sin(2 * kPi * waves * t + phase));
        const double px = ax + t * (bx - ax) + off * nx;
        const double py = ay + t * (by - ay) + off * ny;
        out.push_back(
            {round4(px / kMilesPerDegreeX), round4(py / kMilesPerDegreeY), rng.Chance(0.55) ? 1 : 0});
    }
}

// Distances along the road and elevations at every point that carries them.
std::vector<Road_Point> surveyed(const std::vector<Placed>& placed) {
    std::vector<Road_Point> pts;
    double along = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        if (i > 0) along += milesBetween(placed[i - 1].x, placed[i - 1].y, p.x, p.y) * kWinding;
        Road_Point rp;
        rp.Id = static_cast<int16_t>(p.id);
        rp.X = static_cast<float>(p.x);
        rp.Y = static_cast<float>(p.y);
        if (p.id != 0) {
            rp.Dist = static_cast<float>(round2(along));
            rp.Elev = static_cast<float>(std::round(TerrainElevation(p.x, p.y)));
        }
        pts.push_back(rp);
    }
    return pts;
}

// Entry numbers of the roads at each junction (one or two).
std::vector<std::vector<int>> roadsAtNodes(const GenNetwork& net) {
    std::vector<std::vector<int>> at(net.nodes.size());
    for (size_t r = 0; r < net.roads.size(); ++r)
        for (int n : net.roads[r]) at[n].push_back(kFirstRoad + static_cast<int>(r));
    return at;
}

// A junction is a crossroad point naming the other road there; elsewhere it is a plain surveyed point.
std::vector<Road_Point> roadPoints(const GenNetwork& net, size_t r, const std::vector<std::vector<int>>& at,
                                   GenRandom& rng) {
    const int self = kFirstRoad + static_cast<int>(r);
    std::vector<Placed> placed;
    const auto& nodes = net.roads[r];
    for (size_t k = 0; k < nodes.size(); ++k) {
        const GenNode& node = net.nodes[nodes[k]];
        int id = 1;
        for (int other : at[nodes[k]])
            if (other != self) id = other;
        placed.push_back({node.x, node.y, id});
        if (k + 1 < nodes.size()) addEdgePoints(node, net.nodes[(nodes[k + 1])], rng, placed);
    }
    return surveyed(placed);
}

struct RoadStats {
    double meanU = 0;
    double low = 1e9, high = -1e9;
};

RoadStats statsOf(const RoadEntry& road) {
    RoadStats s;
    for (const Road_Point& p : road.Pts) {
        s.meanU += acrossU(p.X) / road.Npts();
        if (p.Id == 0) continue;
        s.low = std::min(s.low, static_cast<double>(p.Elev));
        s.high = std::max(s.high, static_cast<double>(p.Elev));
    }
    return s;
}

RoadCountry countryOf(const RoadEntry& road) {
    const RoadStats s = statsOf(road);
    if (s.high - s.low > 1100) return RoadCountry::Climb;
    if (s.high > 1700) return RoadCountry::Ridge;
    if (s.meanU > 0.78) return RoadCountry::Coast;
    if (s.meanU < 0.3 && s.high < 800) return RoadCountry::Valley;
    return RoadCountry::Foothills;
}

// The road with the most junctions that satisfy `test`.
template <class Test>
size_t roadWithMostNodes(const GenNetwork& net, Test test) {
    size_t best = 0;
    long bestCount = -1;
    for (size_t r = 0; r < net.roads.size(); ++r) {
        const long c = std::count_if(net.roads[r].begin(), net.roads[r].end(), test);
        if (c > bestCount) bestCount = c, best = r;
    }
    return best;
}

void nameRoads(const GenNetwork& net, RoadDatabase& db, GenRandom& rng) {
    const size_t skyline = roadWithMostNodes(net, [&](int n) { return net.column[n] == net.ridgeColumn; });
    const size_t coast = roadWithMostNodes(net, [&](int n) { return net.nodes[n].x > 122.2; });
    std::set<std::string> used;
    for (size_t r = 0; r < net.roads.size(); ++r) {
        RoadEntry& e = db.Road[kFirstRoad + r];
        std::string name = r == skyline ? "Skyline Boulevard" : r == coast ? "Coast Highway" : "";
        if (name.empty()) name = NewRoadName(countryOf(e), rng, used);
        e.Name = PadRight(name, 25);
    }
}

struct Place {
    const char* name;
    double u, v;  // where it lies: fraction of the region from the east edge and from the south edge
};

// Named crossings (kind 0, no geometry of their own) and the spots that name them.
const Place kCrossings[] = {
    {"Bear Creek Bridge", 0.70, 0.55},
    {"County Line Marker", 0.45, 0.92},
    {"Old Railroad Crossing", 0.12, 0.45},
    {"Redwood Gulch Ford", 0.62, 0.30},
    {"Saddle Gap", 0.53, 0.22},
    {"Dune Lagoon Bridge", 0.93, 0.25},
};

// Landmarks; the first one is put on the highest surveyed point of the region.
const Place kLandmarks[] = {
    {"Summit Rock Vista", 0, 0},          {"Lexhurst Reservoir", 0.28, 0.35},
    {"Redtail Bike Cafe", 0.15, 0.20},    {"Madrone Fire Station", 0.50, 0.62},
    {"Castle Crag Overlook", 0.60, 0.88}, {"Gull Cove State Beach", 0.95, 0.65},
    {"Old Saw Mill Ruins", 0.70, 0.80},   {"Pine Flat Campground", 0.60, 0.12},
};

// The plain surveyed point (Id 1) nearest to x, y, or the highest one when `highest` is set.
Road_Point* surveyedPointFor(RoadDatabase& db, double x, double y, bool highest) {
    Road_Point* best = nullptr;
    double bestScore = 1e18;
    for (int n : db.Road_List) {
        for (Road_Point& p : db.Road[n].Pts) {
            if (p.Id != 1) continue;
            const double score = highest ? -p.Elev : milesBetween(x, y, p.X, p.Y);
            if (score < bestScore) bestScore = score, best = &p;
        }
    }
    return best;
}

void addPlaces(RoadDatabase& db, const Place* places, size_t count, int firstEntry, bool firstIsSummit) {
    for (size_t i = 0; i < count; ++i) {
        const int n = firstEntry + static_cast<int>(i);
        const Place& place = places[i];
        Road_Point* p = surveyedPointFor(db, regionX(place.u), regionY(place.v), firstIsSummit && i == 0);
        p->Id = static_cast<int16_t>(n);
        db.Road[n].Name = PadRight(place.name, 25);
        db.Road[n].Kind = 0;
    }
    for (size_t i = 0; i < count; ++i) db.Road_List.push_back(firstEntry + static_cast<int>(i));
}

struct AreaRule {
    const char* name;
    bool (*holds)(double x, double y);
};

const AreaRule kAreas[] = {
    {"Coastal Plain", [](double x, double) { return acrossU(x) > 0.76; }},
    {"Western Canyons", [](double x, double) { return acrossU(x) > 0.5 && acrossU(x) < 0.86; }},
    {"Skyline Ridge", [](double x, double y) { return std::fabs(x - RidgeCrestX(y)) < 0.06; }},
    {"Northern Hills",
     [](double x, double y) { return alongV(y) > 0.62 && acrossU(x) > 0.25 && acrossU(x) < 0.8; }},
    {"Southern Range",
     [](double x, double y) { return alongV(y) < 0.38 && acrossU(x) > 0.2 && acrossU(x) < 0.75; }},
    {"Eastern Foothills", [](double x, double) { return acrossU(x) > 0.12 && acrossU(x) < 0.45; }},
    {"Valley Floor", [](double x, double) { return acrossU(x) < 0.22; }},
};
constexpr size_t kAreaCount = sizeof kAreas / sizeof kAreas[0];

// A road belongs to every area that holds at least 30% of its points, and at least to the one
// holding most of them.
void assignAreas(RoadDatabase& db, int roadCount) {
    db.Area.assign(kAreaCount, AreaRecord{});
    for (size_t a = 0; a < kAreaCount; ++a) db.Area[a].Name = PadRight(kAreas[a].name, 24);
    for (int n = kFirstRoad; n < kFirstRoad + roadCount; ++n) {
        const RoadEntry& road = db.Road[n];
        std::vector<double> share(kAreaCount, 0);
        for (const Road_Point& p : road.Pts)
            for (size_t a = 0; a < kAreaCount; ++a)
                share[a] += kAreas[a].holds(p.X, p.Y) ? 1.0 / road.Npts() : 0;
        const size_t best = (std::max_element(share.begin(), share.end()) - share.begin());
        for (size_t a = 0; a < kAreaCount; ++a)
            if (share[a] >= 0.3 || a == best) db.Area[a].Roads.push_back(n);
    }
}

RoadDatabase buildRegion() {
    GenRandom rng(kSeed);
    const GenNetwork net = BuildExampleNetwork(rng);
    const auto at = roadsAtNodes(net);
    RoadDatabase db;
    const int roadCount = static_cast<int>(net.roads.size());
    for (int r = 0; r < roadCount; ++r) {
        RoadEntry& e = db.Road[(kFirstRoad + r)];
        e.Kind = 1;
        e.Locked = rng.Chance(0.8) ? 1 : 0;
        e.Pts = roadPoints(net, r, at, rng);
        db.Road_List.push_back(kFirstRoad + r);
    }
    nameRoads(net, db, rng);
    addPlaces(db, kCrossings, sizeof kCrossings / sizeof kCrossings[0], kFirstCrossing, false);
    addPlaces(db, kLandmarks, sizeof kLandmarks / sizeof kLandmarks[0], kFirstLandmark, true);
    assignAreas(db, roadCount);
    db.XYFACTOR = 1.257f;  // miles per degree of Y over miles per degree of X
    db.XMAP_SCALE = 1.0f;
    return db;
}

// The files must read back to the same text, and every road must fit after densification.
bool verify(const RoadDatabase& db, const std::string& a, const std::string& b, std::string& error) {
    RoadDatabase back;
    Outcome read = ParseRoadsA(a, back);
    if (read.ok()) read = ParseRoadsB(b, back);
    if (!read.ok()) {
        const Problem& p = read.problem();
        return error = p.file + " line " + Digits(p.line) + ": " + p.text, false;
    }
    if (RoadsAText(back) != a || RoadsBText(back) != b)
        return error = "the road files do not read back", false;
    RoadDatabase dense = db;
    if (auto n = DensifyAllRoads(dense))
        return error = "road " + Digits(*n) + " needs more than 350 points", false;
    return true;
}

}  // namespace

bool GenRoads(GenContext& ctx, std::string& error) {
    ctx.roads = buildRegion();
    const std::string a = RoadsAText(ctx.roads);
    const std::string b = RoadsBText(ctx.roads);
    if (!verify(ctx.roads, a, b, error)) return false;
    std::printf("roads: %d entries, %d areas\n", ctx.roads.Road_Count(), ctx.roads.Area_Count());
    return WriteGenFile(ctx, "ROADS3a.LIB", a, error) && WriteGenFile(ctx, "ROADS3b.LIB", b, error);
}
