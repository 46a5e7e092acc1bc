#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "common/file_read.h"
#include "common/numtext.h"
#include "fake_platform.h"
#include "osm/region_builder.h"
#include "osm/region_files.h"
#include "osm/road_ends.h"
#include "outcome_check.h"
#include "roads/area_centers.h"
#include "roads/densify.h"

namespace {

int64_t gNextNode = 1;

WayInput way(const std::string& name, std::vector<GeoPoint> at, std::vector<int64_t> nodes = {}) {
    WayInput w;
    w.name = name;
    w.cls = WayClass::Residential;
    w.at = std::move(at);
    w.nodes = std::move(nodes);
    while (w.nodes.size() < w.at.size()) w.nodes.push_back(gNextNode++);
    return w;
}

RegionImport build(ImportInput in, const std::optional<BoundingBox>& box = std::nullopt) {
    ElevationSource flat;
    return BuildRegion(std::move(in), box, flat);
}

// What start-up would complain about: a road overflowing densification, an area without points, and
// junctions that are not on both roads in the same order, or numbers outside their ranges.
void expectLoadsCleanly(RoadDatabase db) {
    EXPECT_LE(db.Road_Count(), 2000);
    EXPECT_LE(db.Area_Count(), 100);
    for (const AreaRecord& a : db.Area) EXPECT_LE(a.Roads.size(), 200u);
    for (int a : db.Road_List) {
        const RoadEntry& e = db.Road[static_cast<size_t>(a)];
        EXPECT_TRUE(e.Kind == 1 ? a >= 11 && a <= 999 : a >= 1001 && a <= 1999) << a;
        std::map<int, std::vector<std::pair<float, float>>> met;
        for (const Road_Point& p : e.Pts)
            if (p.Id >= 11 && p.Id <= 999) met[p.Id].emplace_back(p.X, p.Y);
        for (const auto& [b, places] : met) {
            std::vector<std::pair<float, float>> back;
            for (const Road_Point& p : db.Road[static_cast<size_t>(b)].Pts)
                if (p.Id == a) back.emplace_back(p.X, p.Y);
            EXPECT_EQ(places, back) << a << " meets " << b;
            EXPECT_LE(places.size(), 2u);
        }
    }
    EXPECT_FALSE(DensifyAllRoads(db));
    EXPECT_TRUE(CalcAreaCenters(db).empty());
}

TEST(ImportLimits, TheMostImportantRoadsAndTheirLandmarksAreKept) {
    ImportInput in;
    for (int i = 0; i < 1100; ++i) {
        WayInput w = way("Lane " + Digits(i),
                         {{-120 + i * 0.01, 40.0}, {-120 + i * 0.01, 40.0005 + (i % 7) * 0.0001}});
        if (i < 20) w.cls = WayClass::Primary;
        in.places.push_back({PlaceInput::Kind::Landmark, "Water " + Digits(i), w.at[1], 0});
        in.ways.push_back(std::move(w));
    }
    const RegionImport r = build(std::move(in));
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.kept.Count("roads"), 989);
    EXPECT_EQ(r.leftOut.Count("roads over the limit of 989"), 111);
    EXPECT_EQ(r.kept.Count("landmarks"), 989);
    EXPECT_EQ(r.leftOut.Count("landmarks not along a kept road"), 111);
    int primaries = 0;
    for (int n : r.db.Road_List) {
        const int lane = static_cast<int>(Val(Trim(r.db.Road[static_cast<size_t>(n)].Name).substr(5)));
        primaries += r.db.Road[static_cast<size_t>(n)].Kind == 1 && lane < 20;
    }
    EXPECT_EQ(primaries, 20);
    expectLoadsCleanly(r.db);
}

// Where each landmark stands: the name of the road whose points carry it, and that point.
struct Carried {
    std::string road;
    Road_Point at;
};
// The landmarks by name (the road ends the import names "End of ..." share their numbers, not counted).
std::map<std::string, Carried> landmarksOn(const RoadDatabase& db) {
    std::map<std::string, Carried> out;
    for (int n : db.Road_List)
        for (const Road_Point& p : db.Road[static_cast<size_t>(n)].Pts)
            if (p.Id >= 1001 && !IsRoadEndName(Trim(db.Road[static_cast<size_t>(p.Id)].Name)))
                out[Trim(db.Road[static_cast<size_t>(p.Id)].Name)] = {
                    Trim(db.Road[static_cast<size_t>(n)].Name), p};
    return out;
}

// Rural roads have nodes miles apart: a landmark beside such a road stands on it at the point nearest
// to it, not at a node far off (or on another road whose node happens to be nearer).
TEST(ImportLandmarks, ALandmarkStandsAtTheNearestPointAlongTheNearestRoad) {
    ImportInput in;
    const int64_t junction = gNextNode++;
    in.ways.push_back(way("Valley Road", {{-121.0, 37.0}, {-120.95, 37.0}, {-120.9, 37.0}},
                          {gNextNode++, junction, gNextNode++}));
    in.ways.push_back(way("Cross Street", {{-120.95, 36.99}, {-120.95, 37.0}, {-120.95, 37.01}},
                          {gNextNode++, junction, gNextNode++}));
    const struct {
        const char* name;
        GeoPoint at;
        const char* road;  // empty: left out
        float x, y;        // where it stands
    } cases[] = {
        {"Cafe", {-120.975, 37.0005}, "Valley Road", 120.975f, 37.0f},     // half-way, nodes miles off
        {"Fountain", {-120.9998, 37.0002}, "Valley Road", 121.0f, 37.0f},  // by the road's end node
        {"Post Office", {-120.9501, 37.0013}, "Cross Street", 120.95f, 37.0013f},  // the junction is nearer
        {"Shop", {-120.925, 37.0002}, "Valley Road", 120.925f, 37.0f},
        {"Bakery", {-120.9249, 36.9999}, "Valley Road", 120.925f, 37.0f},  // beside the shop: one point
        {"Far Barn", {-120.975, 37.003}, "", 0, 0},                        // 0.2 miles off
    };
    for (const auto& c : cases) in.places.push_back({PlaceInput::Kind::Landmark, c.name, c.at, 0});
    const RegionImport r = build(std::move(in));
    ASSERT_EQ(r.error, "");
    const std::map<std::string, Carried> on = landmarksOn(r.db);
    for (const auto& c : cases) {
        const auto it = on.find(c.name);
        if (*c.road == 0) {
            EXPECT_EQ(it, on.end()) << c.name;
            continue;
        }
        ASSERT_NE(it, on.end()) << c.name;
        EXPECT_EQ(it->second.road, c.road) << c.name;
        EXPECT_NEAR(it->second.at.X, c.x, 1e-4) << c.name;
        EXPECT_NEAR(it->second.at.Y, c.y, 1e-4) << c.name;
    }
    EXPECT_EQ(r.leftOut.Count("landmarks not along a kept road"), 1);
    EXPECT_NEAR(on.at("Cafe").at.Dist, 0.025 * std::cos(37 * kPi / 180) * 69.09, 0.002);
    EXPECT_FLOAT_EQ(on.at("Shop").at.X, on.at("Bakery").at.X);
    expectLoadsCleanly(r.db);
}

// Every landmark makes a point of its own: a road carrying more than its points can hold is split.
TEST(ImportLandmarks, LandmarksAlongARoadNeverOverflowItsPoints) {
    ImportInput in;
    in.ways.push_back(way("Long Valley Road", {{-121.0, 37.0}, {-120.2, 37.0}}));
    for (int i = 0; i < 400; ++i)
        in.places.push_back(
            {PlaceInput::Kind::Landmark, "Mile " + Digits(i), {-120.999 + i * 0.002, 37.0003}, 0});
    const RegionImport r = build(std::move(in));
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.kept.Count("landmarks"), 400);
    EXPECT_GE(r.changed.Count("roads split to fit the files"), 1);
    EXPECT_EQ(landmarksOn(r.db).size(), 400u);
    expectLoadsCleanly(r.db);
}

TEST(ImportLimits, LongRoadsAndRepeatedMeetingsAreSplitNeverDroppingAJunction) {
    ImportInput in;
    // A winding road of 8000 nodes, 45 miles long, and a straight one it meets three times.
    std::vector<GeoPoint> winding;
    for (int i = 0; i < 8000; ++i) winding.push_back({-121.0 + i * 0.0001, 37.0 + 0.002 * std::sin(i * 0.3)});
    WayInput a = way("Winding Road", winding);
    std::vector<GeoPoint> straight = {{-121.0, 37.01}};
    std::vector<int64_t> straightNodes = {gNextNode++};
    for (int k : {500, 1500, 2500}) {
        straight.push_back(winding[static_cast<size_t>(k)]);
        straightNodes.push_back(a.nodes[static_cast<size_t>(k)]);
    }
    straight.push_back({-120.7, 37.01});
    straightNodes.push_back(gNextNode++);
    in.ways.push_back(std::move(a));
    in.ways.push_back(way("Straight Road", straight, straightNodes));
    // A long two-node road: densification alone would overflow it.
    in.ways.push_back(way("Long Straight", {{-121.0, 37.2}, {-116.0, 37.2}}));
    const RegionImport r = build(std::move(in));
    ASSERT_EQ(r.error, "");
    int meetings = 0, windingPieces = 0, straightPieces = 0;
    for (int n : r.db.Road_List) {
        windingPieces += Trim(r.db.Road[static_cast<size_t>(n)].Name) == "Winding Road";
        straightPieces += Trim(r.db.Road[static_cast<size_t>(n)].Name) == "Long Straight";
    }
    EXPECT_GE(windingPieces, 4);  // three meetings and over 350 points
    EXPECT_EQ(straightPieces, 2);
    EXPECT_EQ(r.changed.Count("roads split to fit the files"), windingPieces + straightPieces - 2);
    for (int n : r.db.Road_List)
        if (Trim(r.db.Road[static_cast<size_t>(n)].Name) == "Straight Road")
            for (const Road_Point& p : r.db.Road[static_cast<size_t>(n)].Pts)
                meetings += p.Id >= 11 && Trim(r.db.Road[static_cast<size_t>(p.Id)].Name) == "Winding Road";
    EXPECT_EQ(meetings, 3);
    expectLoadsCleanly(r.db);
}

TEST(ImportLimits, ATownDenserThanAnAreaHoldsIsDividedFurther) {
    ImportInput in;
    // 900 short streets packed into a square of 0.02 degrees, and a few roads far away.
    for (int i = 0; i < 900; ++i) {
        const double x = -121.0 + (i % 30) * 0.0007, y = 37.0 + (i / 30) * 0.0007;
        in.ways.push_back(way("Street " + Digits(i), {{x, y}, {x + 0.0002, y + 0.0001}}));
    }
    for (int i = 0; i < 5; ++i)
        in.ways.push_back(
            way("Far Road " + Digits(i), {{-120.0 - i * 0.1, 38.0}, {-120.05 - i * 0.1, 38.0}}));
    in.places.push_back({PlaceInput::Kind::Settlement, "Dense Town", {-120.99, 37.01}, 2});
    const RegionImport r = build(std::move(in));
    ASSERT_EQ(r.error, "");
    std::set<int> inSomeArea;
    for (const AreaRecord& a : r.db.Area) inSomeArea.insert(a.Roads.begin(), a.Roads.end());
    EXPECT_EQ(inSomeArea.size(), 905u);
    EXPECT_GE(r.db.Area_Count(), 6);
    EXPECT_EQ(Trim(r.db.Area[0].Name).rfind("Area", 0), 0u);  // the far roads: no settlement there
    expectLoadsCleanly(r.db);
}

struct RefusalCase {
    const char* what;
    std::vector<GeoPoint> road;
    std::optional<BoundingBox> box;
    const char* message;
};

TEST(ImportLimits, RegionsTheFilesCannotHoldAreRefused) {
    const RefusalCase cases[] = {
        {"no road", {}, std::nullopt, "The extract holds no rideable road."},
        {"bbox beside the roads",
         {{-121.5, 37.5}, {-121.4, 37.5}},
         BoundingBox{10, 10, 11, 11},
         "No rideable road lies inside the bbox."},
        {"east of 100 E",
         {{120.0, 30.0}, {120.1, 30.0}},
         std::nullopt,
         "The region reaches 30 N 120 E, which the road files cannot hold"},
        {"south of the equator", {{-60.0, -5.0}, {-60.1, -5.0}}, std::nullopt, "The region reaches 5 S 60 W"},
        {"far north", {{-60.0, 85.0}, {-60.1, 85.0}}, std::nullopt, "The region reaches 85 N 60 W"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        ImportInput in;
        if (!c.road.empty()) in.ways.push_back(way("Some Road", c.road));
        const RegionImport r = build(std::move(in), c.box);
        EXPECT_EQ(r.error.rfind(c.message, 0), 0u) << r.error;
        EXPECT_EQ(r.db.Road_Count(), 0);
    }
    // A missing elevation tile stops the import and names the tile.
    TempDir empty;
    ElevationSource tiles(empty.str());
    ImportInput in;
    in.ways.push_back(way("Some Road", {{-121.5, 37.5}, {-121.4, 37.5}}));
    EXPECT_NE(BuildRegion(std::move(in), std::nullopt, tiles).error.find("N37W122.hgt is missing"),
              std::string::npos);
}

TEST(PlaceFiles, AllFilesOrNone) {
    TempDir dir;
    ASSERT_TRUE(Done(PlaceFiles(dir.file("new/region"), {{"A.LIB", "a"}, {"B.LIB", "b"}})));
    EXPECT_EQ(*ReadWholeFile(dir.file("new/region/B.LIB")), "b");
    // B.LIB is a folder: A.LIB must keep its old contents.
    std::filesystem::remove(dir.file("new/region/B.LIB"));
    std::filesystem::create_directory(dir.file("new/region/B.LIB"));
    const Outcome placed = PlaceFiles(dir.file("new/region"), {{"A.LIB", "new a"}, {"B.LIB", "new b"}});
    ASSERT_FALSE(placed.ok());
    EXPECT_NE(placed.problem().text.find("B.LIB is not a file"), std::string::npos) << placed.problem().text;
    EXPECT_EQ(*ReadWholeFile(dir.file("new/region/A.LIB")), "a");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("new/region")), {}), 2);
}

}  // namespace
