// Climbing of imported roads against the ground they lie on: synthetic tiles whose profile is known
// (with the tiles' sample noise added), and the tile heights along a road's own path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "climb_reference.h"
#include "common/file_read.h"
#include "common/numtext.h"
#include "fake_platform.h"
#include "hgt_fixture.h"
#include "osm/extract_reader.h"
#include "osm/region_builder.h"
#include "osm/region_files.h"
#include "osm/road_ends.h"
#include "outcome_check.h"
#include "roads/densify.h"
#include "roads/road_file_writer.h"
#include "roads/road_files.h"
#include "routes/route_builder.h"
#include "routes/route_picking.h"
#include "routes/tracing.h"

namespace {

constexpr double kMetresPerDegree = 111195;
constexpr double kLat = 37.5;

// Noise of up to 5 m either way, fixed per sample, as the tiles have.
int noise(int row, int col) {
    uint32_t h = static_cast<uint32_t>(row) * 73856093u ^ static_cast<uint32_t>(col) * 19349663u;
    h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
    return static_cast<int>(h % 11) - 5;
}

// Metres east and north of the tile's south-west corner (-122, 37) near latitude kLat.
double eastOf(double lon) {
    return (lon + 122) * kMetresPerDegree * std::cos(Radians(kLat));
}
double northOf(double lat) {
    return (lat - 37) * kMetresPerDegree;
}
GeoPoint at(double east, double north) {
    return {-122 + east / (kMetresPerDegree * std::cos(Radians(kLat))), 37 + north / kMetresPerDegree};
}

using Ground = std::function<double(double east, double north)>;  // metres

struct Leg {
    std::vector<std::pair<double, double>> corners;  // east, north in metres
    Structure structure = Structure::None;
};

// A way through the corners with a node every `spacing` metres or so along each side.
WayInput way(int64_t& next, const Leg& leg, double spacing) {
    WayInput w;
    w.id = next;
    w.name = "Col Road";
    w.cls = WayClass::Secondary;
    w.structure = leg.structure;
    for (size_t i = 0; i + 1 < leg.corners.size(); ++i) {
        const auto [e0, n0] = leg.corners[i];
        const auto [e1, n1] = leg.corners[i + 1];
        const int pieces = std::max(1, static_cast<int>(std::hypot(e1 - e0, n1 - n0) / spacing));
        for (int k = i == 0 ? 0 : 1; k <= pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            w.nodes.push_back(next++);
            w.at.push_back(at(e0 + t * (e1 - e0), n0 + t * (n1 - n0)));
        }
    }
    return w;
}

struct Imported {
    RegionImport region;
    std::vector<Road_Point> points;  // the road's surveyed points, all pieces in turn
};

Imported importOver(const Ground& ground, const std::vector<Leg>& legs, double spacing,
                    const std::vector<PlaceInput>& places = {}) {
    TempDir dem;
    dem.write("N37W122.hgt", hgt_fixture::TileBytes([&](int r, int c) {
                  const double lat = 38 - r / 1200.0, lon = -122 + c / 1200.0;
                  return static_cast<int>(std::lround(ground(eastOf(lon), northOf(lat)))) + noise(r, c);
              }));
    ImportInput input;
    int64_t next = 1;
    for (const Leg& leg : legs) {
        WayInput w = way(next, leg, spacing);
        if (!input.ways.empty()) w.nodes.front() = input.ways.back().nodes.back();  // legs join
        input.ways.push_back(std::move(w));
    }
    input.places = places;
    ElevationSource tiles(dem.str());
    Imported out{BuildRegion(std::move(input), std::nullopt, tiles), {}};
    for (int n : out.region.db.Road_List) {
        const RoadEntry& r = out.region.db.Road[static_cast<size_t>(n)];
        if (r.Kind != 1) continue;
        for (const Road_Point& p : r.Pts)
            if (p.Id > 0) out.points.push_back(p);
    }
    return out;
}

// Rises between consecutive points, as tracing counts them, in metres.
double climbMetres(const std::vector<Road_Point>& pts) {
    double climb = 0;
    for (size_t i = 1; i < pts.size(); ++i)
        if (pts[i].Dist >= pts[i - 1].Dist) climb += std::max(0.0f, pts[i].Elev - pts[i - 1].Elev);
    return climb / kFeetPerMetre;
}

double eastOfPoint(const Road_Point& p) {
    return eastOf(-static_cast<double>(p.X));
}
double northOfPoint(const Road_Point& p) {
    return northOf(static_cast<double>(p.Y));
}

TEST(ImportedClimbing, SyntheticProfilesClimbAsTheirGroundDoes) {
    const Ground ramp = [](double e, double) { return 300 + 0.06 * (e - 1000); };  // 6 %
    // A hump 300 m high and 800 m wide over the middle of the ramp: a tunnel takes the road under it.
    const Ground mountain = [&](double e, double n) {
        return ramp(e, n) + 300 * std::max(0.0, 1 - std::fabs(e - 3000) / 400);
    };
    // A flat valley road at 400 m with a gorge 80 m deep and 500 m wide, crossed on a bridge.
    const Ground gorge = [](double e, double) {
        return 400 - 80 * std::max(0.0, 1 - std::fabs(e - 3000) / 250);
    };
    // A slope rising 25 % northward; the road climbs it in six straight legs joined by hairpins.
    const Ground slope = [](double, double n) { return 200 + 0.25 * (n - 40000); };
    std::vector<std::pair<double, double>> zigzag;
    for (int k = 0; k <= 6; ++k) zigzag.emplace_back(k % 2 == 0 ? 1000 : 1700, 40000 + 180 * k);

    const double north = northOf(kLat);
    const Ground flat = [](double, double) { return 400.0; };
    struct Case {
        const char* name;
        Ground ground;
        Ground road;  // where the road runs, without noise: over the tunnel and under the bridge too
        std::vector<Leg> legs;
        double spacing;
        double climb;  // metres, of the ground without noise along the road
    } cases[] = {
        {"ramp with noise", ramp, ramp, {{{{1000, north}, {5000, north}}}}, 90, 240},
        {"ramp with nodes far apart", ramp, ramp, {{{{1000, north}, {5000, north}}}}, 2000, 240},
        {"ramp with a tunnel",
         mountain,
         ramp,
         {{{{1000, north}, {2500, north}}},
          {{{2500, north}, {3500, north}}, Structure::Tunnel},
          {{{3500, north}, {5000, north}}}},
         70,
         240},
        {"bridge over a gorge",
         gorge,
         flat,
         {{{{1000, north}, {2700, north}}},
          {{{2700, north}, {3300, north}}, Structure::Bridge},
          {{{3300, north}, {5000, north}}}},
         80,
         0},
        {"hairpin climb", slope, slope, {{zigzag}}, 60, 6 * 180 * 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Imported got = importOver(c.ground, c.legs, c.spacing);
        ASSERT_EQ(got.region.error, "");
        ASSERT_GE(got.points.size(), 2u);
        const double climb = climbMetres(got.points);
        std::printf("%s: %.0f m of climbing, %.0f m expected\n", c.name, climb, c.climb);
        EXPECT_NEAR(climb, c.climb, std::max(0.08 * c.climb, 10.0));
        // Off the structures every point stands within 15 m of the ground, on them on the straight
        // line between their ends (which for these grounds is the ground without the hump or gorge).
        for (const Road_Point& p : got.points) {
            const double e = eastOfPoint(p), n = northOfPoint(p);
            EXPECT_NEAR(p.Elev / kFeetPerMetre, c.road(e, n), 15)
                << "at " << e << " m east, " << n << " north";
        }
    }
}

TEST(ImportedClimbing, ALandmarkAboveATunnelStaysOffIt) {
    const Ground ramp = [](double e, double) { return 300 + 0.06 * (e - 1000); };
    const Ground mountain = [&](double e, double n) {
        return ramp(e, n) + 300 * std::max(0.0, 1 - std::fabs(e - 3000) / 400);
    };
    const double north = northOf(kLat);
    const GeoPoint summit = at(3000, north + 30), cafe = at(2450, north + 20);
    const Imported got = importOver(mountain,
                                    {{{{1000, north}, {2500, north}}},
                                     {{{2500, north}, {3500, north}}, Structure::Tunnel},
                                     {{{3500, north}, {5000, north}}}},
                                    70,
                                    {{PlaceInput::Kind::Landmark, "Summit", summit, 0},
                                     {PlaceInput::Kind::Landmark, "Col Cafe", cafe, 0}});
    ASSERT_EQ(got.region.error, "");
    int landmarks = 0;
    for (const Road_Point& p : got.points) {
        if (p.Id < 1001 || IsRoadEndName(Trim(got.region.db.Road[static_cast<size_t>(p.Id)].Name))) continue;
        ++landmarks;
        EXPECT_EQ(Trim(got.region.db.Road[static_cast<size_t>(p.Id)].Name), "Col Cafe");
        EXPECT_LT(eastOfPoint(p), 2500);
    }
    EXPECT_EQ(landmarks, 1);
    EXPECT_EQ(got.region.leftOut.Count("landmarks not along a kept road"), 1);
}

TEST(ImportedClimbing, TunnelsAndBridgesAreReadFromTheirTags) {
    const auto input = ReadExtract(std::string(RW_TEST_DATA) + "/osm/structures.osm");
    ASSERT_TRUE(Done(input));
    // Way i is "Street i"; the fixture tags each as its comment says.
    const std::map<std::string, Structure> expected = {
        {"Street 1", Structure::Tunnel},  // tunnel=yes
        {"Street 2", Structure::None},    // tunnel=no
        {"Street 3", Structure::Bridge},  // bridge=viaduct
        {"Street 4", Structure::Tunnel},  // covered=yes
        {"Street 5", Structure::Tunnel},  // layer=-1
        {"Street 6", Structure::Bridge},  // layer=1
        {"Street 7", Structure::None},    // layer=0
        {"Street 8", Structure::None},    // no tag
        {"Street 9", Structure::Tunnel},  // tunnel=building_passage
        {"Street 10", Structure::None},   // bridge=no
    };
    ASSERT_EQ(input.value().ways.size(), expected.size());
    for (const WayInput& w : input.value().ways) EXPECT_EQ(w.structure, expected.at(w.name)) << w.name;
}

// The real sample: Monaco's streets on its SRTM tile, imported, written and read back as start-up does.
class MonacoClimbing : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const std::string dir = std::string(RW_TEST_DATA) + "/osm/monaco";
        auto input = ReadExtract(dir + "/monaco.osm.gz");
        ASSERT_TRUE(Done(input));
        ways = new std::vector<WayInput>(input.value().ways);
        dem = new ElevationSource(dir);
        RegionImport region = BuildRegion(std::move(input.value()), std::nullopt, *dem);
        ASSERT_EQ(region.error, "");
        // Densified as at start-up; positions as built, not rounded to the files' four decimals, so
        // the points can be found among the extract's nodes.
        db = new RoadDatabase(region.db);
        ASSERT_FALSE(DensifyAllRoads(*db));
        built = new RoadDatabase(region.db);
    }
    static void TearDownTestSuite() { delete ways, delete dem, delete db, delete built; }

    static std::vector<WayInput>* ways;
    static ElevationSource* dem;
    static RoadDatabase* db;
    static RoadDatabase* built;  // without grid points
};
std::vector<WayInput>* MonacoClimbing::ways = nullptr;
ElevationSource* MonacoClimbing::dem = nullptr;
RoadDatabase* MonacoClimbing::db = nullptr;
RoadDatabase* MonacoClimbing::built = nullptr;

// The traced climbing against the reference along the ridden path: within 10 %, or 25 m on gentle
// routes.
struct Compared {
    double traced = 0, reference = 0, metres = 0;
    bool offGround = false;
    bool Within() const { return std::fabs(traced - reference) <= std::max(0.1 * reference, 25.0); }
};

Compared compare(const TrackState& track, const climb_reference::WayGraph& graph, ElevationSource& dem) {
    Compared c;
    const std::vector<GeoPoint> path = graph.TrackPath(track, &c.offGround);
    c.traced = track.Track_Climb / kFeetPerMetre;
    c.reference = climb_reference::ReferenceClimbMetres(path, dem);
    for (size_t i = 1; i < path.size(); ++i) c.metres += climb_reference::Metres(path[i - 1], path[i]);
    return c;
}

// Whether a line of the current road's crossroads is a road end. Turning there sends the route back
// along the road it came by, and the next furthest crossroad is then the road's other end: the route
// would ride the one road to and fro until it is long enough.
bool isRoadEnd(const RoadDatabase& roads, const TrackState& track, size_t line) {
    const RoadEntry& road = roads.Road[static_cast<size_t>(track.Cur_Road)];
    const int id = road.Point(CrossroadPoints(road)[line - 1]).Id;
    return roads.ValidEntry(id) && IsRoadEndName(Trim(roads.Road[static_cast<size_t>(id)].Name));
}

// A route a rider might build: from the start road's first crossroad, along each road to its
// crossroad furthest away that the road's one way lets the rider reach, and onto the road met there,
// until it is about `miles` long.
TrackState buildRoute(RoadDatabase& roads, int startRoad, double miles) {
    TrackState track;
    RouteBuilder builder;
    BuildLists lists = StartOnRoad(roads, track, builder, startRoad);
    if (lists.T_list.size() < 3) return track;
    lists = ChooseCrossroad(roads, track, builder, 1).lists;
    for (int step = 0; step < 30 && lists.miles < miles; ++step) {
        std::vector<std::pair<double, int>> far;  // distance, line; furthest first
        for (size_t line = 1; line < lists.T_list.size(); ++line) {
            const double d = std::atof(lists.T_list[line].substr(0, 6).c_str());
            if (d > 0.05 && !isRoadEnd(roads, track, line)) far.emplace_back(-d, static_cast<int>(line));
        }
        std::sort(far.begin(), far.end());
        Choice c;
        for (size_t k = 0; k < far.size() && c.outcome != ChoiceOutcome::Added; ++k)
            c = ChooseCrossroad(roads, track, builder, far[k].second);
        if (c.outcome != ChoiceOutcome::Added) break;
        lists = c.lists;
    }
    return track;
}

TEST_F(MonacoClimbing, RoutesClimbAsTheTilesAlongTheirPathSay) {
    const climb_reference::WayGraph graph(*ways);
    RoadDatabase roads = *db;
    int compared = 0, within = 0;
    double traced = 0, reference = 0;
    for (const int start : db->Road_List) {
        if (roads.Road[static_cast<size_t>(start)].Kind != 1) continue;
        const TrackState track = buildRoute(roads, start, 2.0);
        if (track.Track_Npts < 2) continue;
        const Compared c = compare(track, graph, *dem);
        // On a bridge or in a tunnel the tiles are not the road: the reference holds on the ground only.
        if (c.metres < 500 || c.offGround) continue;
        SCOPED_TRACE("route from road " + Digits(start));
        EXPECT_TRUE(c.Within()) << c.traced << " m traced, " << c.reference << " m reference over "
                                << c.metres << " m";
        ++compared, within += c.Within();
        traced += c.traced, reference += c.reference;
    }
    EXPECT_GE(compared, 15);
    std::printf("Monaco: %d routes, %d within; traced %.0f m, reference %.0f m of climbing\n", compared,
                within, traced, reference);
}

// The program pairs the meetings of two roads in order along both: the first on one is the first on
// the other. Roads are bent to meet at a junction, so a turn shows no step in the profile (a few
// junctions of the sample still differ by up to 2 ft).
TEST_F(MonacoClimbing, RoadsMeetAtOneHeight) {
    const auto heightsWhereMeets = [&](int road, int other) {
        std::vector<float> out;
        for (const Road_Point& p : built->Road[static_cast<size_t>(road)].Pts)
            if (p.Id == other) out.push_back(p.Elev);
        return out;
    };
    int junctions = 0;
    for (int a : built->Road_List) {
        std::set<int> met;
        for (const Road_Point& p : built->Road[static_cast<size_t>(a)].Pts)
            if (p.Id >= kFirstRoad && p.Id <= kLastRoad) met.insert(p.Id);
        for (int b : met) {
            const std::vector<float> here = heightsWhereMeets(a, b), there = heightsWhereMeets(b, a);
            ASSERT_EQ(here.size(), there.size()) << a << " meets " << b;
            for (size_t k = 0; k < here.size(); ++k)
                EXPECT_NEAR(here[k], there[k], 2.0) << a << " meets " << b;
            junctions += static_cast<int>(here.size());
        }
    }
    EXPECT_GT(junctions, 300);
}

TEST_F(MonacoClimbing, PointsOffStructuresStandNearTheTile) {
    // A point on a tunnel or bridge way is where the tile is not the road.
    const auto onStructure = [&](GeoPoint p) {
        for (const WayInput& w : *ways) {
            if (w.structure == Structure::None) continue;
            for (size_t i = 1; i < w.at.size(); ++i) {
                const GeoPoint a = w.at[i - 1], b = w.at[i];
                const double k = std::cos(Radians(p.lat));
                const double bx = (b.lon - a.lon) * k, by = b.lat - a.lat, px = (p.lon - a.lon) * k,
                             py = p.lat - a.lat;
                const double len2 = bx * bx + by * by;
                const double t = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0, 1.0) : 0.0;
                if (std::hypot(px - t * bx, py - t * by) * kMetresPerDegree < 1) return true;
            }
        }
        return false;
    };
    int checked = 0;
    double worst = 0;
    for (int n : built->Road_List) {
        for (const Road_Point& p : built->Road[static_cast<size_t>(n)].Pts) {
            const GeoPoint g{-static_cast<double>(p.X), static_cast<double>(p.Y)};
            if (p.Id <= 0 || onStructure(g)) continue;
            const double off = std::fabs(p.Elev - dem->Feet(g.lat, g.lon).value()) / kFeetPerMetre;
            EXPECT_LE(off, 15) << "road " << n << " at " << g.lat << " " << g.lon;
            worst = std::max(worst, off);
            ++checked;
        }
    }
    EXPECT_GT(checked, 500);
    std::printf("Monaco: %d points off structures, at most %.1f m from the tile\n", checked, worst);
}

}  // namespace
