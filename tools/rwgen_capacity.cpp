#include <cmath>
#include <cstdio>

#include "common/numtext.h"
#include "common/textfile.h"
#include "roads/densify.h"
#include "roads/road_file_writer.h"
#include "tools/rwgen.h"
#include "tools/rwgen_random.h"
#include "tools/rwgen_terrain.h"

// A database as large as the program holds: all 2000 entry numbers, 989 roads (11 to 999) of up to
// 350 points once densified, 999 landmarks placed on them, and 100 areas. Only the size matters to
// the benchmarks; the roads are winding lines that do not meet.

namespace {

constexpr uint64_t kCapacitySeed = 7;
constexpr int kFirstRoad = 11, kLastRoad = 999;
constexpr int kFirstLandmark = 1001, kLastLandmark = 1999;
constexpr int kStoredPoints = 330;  // before densification; trimmed until the road fits
constexpr double kStep = 0.0012;    // degrees of X between stored points
constexpr int kAreaCells = 10;      // areas are the cells of a 10 x 10 division of the region
constexpr double kPi = 3.14159265358979323846;

double round4(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

std::vector<Road_Point> windingRoad(GenRandom& rng) {
    double x = rng.Uniform(121.75, 122.25), y = rng.Uniform(37.05, 37.45);
    double heading = rng.Uniform(0, 2 * kPi);
    std::vector<Road_Point> pts;
    for (int i = 0; i < kStoredPoints; ++i) {
        if (i > 0) {
            heading += rng.Uniform(-0.25, 0.25);
            const double nx = x + kStep * std::cos(heading);
            const double ny = y + kStep * std::sin(heading) * kMilesPerDegreeX / kMilesPerDegreeY;
            if (nx < kRegionEast || nx > kRegionWest || ny < kRegionSouth || ny > kRegionNorth) {
                heading += kPi;
                continue;
            }
            x = nx, y = ny;
        }
        Road_Point p;
        p.Id = i == 0 || rng.Chance(0.55) ? 1 : 0;
        p.X = static_cast<float>(round4(x));
        p.Y = static_cast<float>(round4(y));
        pts.push_back(p);
    }
    pts.back().Id = 1;
    return pts;
}

// Drops stored points from the end until the road fits in 350 points after densification; returns
// the densified count.
int fitToCapacity(RoadEntry& road, std::vector<Road_Point>& scratch) {
    while (true) {
        RoadEntry trial = road;
        if (DensifyRoad(trial, scratch)) return trial.Npts();
        road.Pts.pop_back();
        road.Pts.back().Id = 1;
    }
}

// Distance along the road and elevation at every point that carries them.
void survey(RoadEntry& road) {
    double along = 0;
    for (size_t i = 0; i < road.Pts.size(); ++i) {
        Road_Point& p = road.Pts[i];
        if (i > 0) {
            const Road_Point& q = road.Pts[i - 1];
            along += std::hypot((p.X - q.X) * kMilesPerDegreeX, (p.Y - q.Y) * kMilesPerDegreeY);
        }
        if (p.Id == 0) continue;
        p.Dist = static_cast<float>(std::round(along * 100) / 100);
        p.Elev = static_cast<float>(std::round(TerrainElevation(p.X, p.Y)));
    }
}

// Returns the number of road points once densified.
long addEntries(RoadDatabase& db, GenRandom& rng) {
    std::vector<Road_Point> scratch;
    long densified = 0;
    for (int n = 1; n <= kMaxEntry; ++n) {
        RoadEntry& e = db.Road[n];
        db.Road_List.push_back(n);
        if (n >= kFirstRoad && n <= kLastRoad) {
            e.Kind = 1;
            e.Locked = rng.Chance(0.5) ? 1 : 0;
            e.Name = PadRight("Capacity Road " + Digits(n), 25);
            e.Pts = windingRoad(rng);
            densified += fitToCapacity(e, scratch);
            survey(e);
        } else {
            e.Name = PadRight(
                (n >= kFirstLandmark && n <= kLastLandmark ? "Landmark " : "Marker ") + Digits(n), 25);
        }
    }
    return densified;
}

// Each landmark goes on a surveyed point in the middle stretch of a road, roads taken in turn.
void placeLandmarks(RoadDatabase& db) {
    const int roads = kLastRoad - kFirstRoad + 1;
    for (int l = kFirstLandmark; l <= kLastLandmark; ++l) {
        RoadEntry& road = db.Road[kFirstRoad + (l - kFirstLandmark) % roads];
        const int round = (l - kFirstLandmark) / roads;
        for (int i = road.Npts() / 3 + round * 7; i < road.Npts() - 1; ++i) {
            if (road.Pts[i].Id != 1) continue;
            road.Pts[i].Id = static_cast<int16_t>(l);
            break;
        }
    }
}

void addAreas(RoadDatabase& db) {
    db.Area.assign(kAreaCells * kAreaCells, AreaRecord{});
    for (size_t a = 0; a < db.Area.size(); ++a)
        db.Area[a].Name = PadRight("Capacity Area " + Digits(static_cast<long>(a + 1)), 24);
    for (int n = kFirstRoad; n <= kLastRoad; ++n) {
        std::vector<bool> in(db.Area.size(), false);
        for (const Road_Point& p : db.Road[n].Pts) {
            const int cx =
                std::min(kAreaCells - 1,
                         static_cast<int>((p.X - kRegionEast) / (kRegionWest - kRegionEast) * kAreaCells));
            const int cy =
                std::min(kAreaCells - 1,
                         static_cast<int>((p.Y - kRegionSouth) / (kRegionNorth - kRegionSouth) * kAreaCells));
            in[cy * kAreaCells + cx] = true;
        }
        for (size_t a = 0; a < in.size(); ++a)
            if (in[a]) db.Area[a].Roads.push_back(n);
    }
}

}  // namespace

bool GenCapacity(const std::string& dir, std::string& error) {
    GenRandom rng(kCapacitySeed);
    RoadDatabase db;
    const long densified = addEntries(db, rng);
    placeLandmarks(db);
    addAreas(db);
    db.XYFACTOR = 1.257f;
    db.XMAP_SCALE = 1.0f;
    long stored = 0;
    for (int n : db.Road_List) stored += db.Road[n].Npts();
    std::printf("capacity: %d entries, %ld stored road points, %ld once densified, %d areas\n",
                db.Road_Count(), stored, densified, db.Area_Count());
    GenContext ctx;
    ctx.outDir = dir.back() == '/' ? dir : dir + "/";
    return WriteGenFile(ctx, "ROADS3a.LIB", RoadsAText(db), error) &&
           WriteGenFile(ctx, "ROADS3b.LIB", RoadsBText(db), error);
}
