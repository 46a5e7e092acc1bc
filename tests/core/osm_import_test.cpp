/*
 * Imports the hand-made region fixture with a plane elevation tile, writes the road and start
 * files, and reads them back into a fresh RoadDatabase the way start-up does. The tests then check
 * that database: that it loads quietly, that roads are merged, split and named, that junctions
 * agree on both roads, where a landmark stands, and the distance and climb of a traced route.
 * Roads are numbered 11 to 999 with Kind 1, and landmarks from 1001 with Kind 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "common/file_read.h"
#include "common/numtext.h"
#include "common/track.h"
#include "fake_platform.h"
#include "hgt_fixture.h"
#include "osm/extract_reader.h"
#include "osm/region_builder.h"
#include "osm/region_files.h"
#include "outcome_check.h"
#include "roads/area_centers.h"
#include "roads/densify.h"
#include "roads/road_file_writer.h"
#include "roads/road_files.h"
#include "roads/start_file_reader.h"
#include "routes/tracing.h"

namespace {

const std::string kFixture = std::string(RW_TEST_DATA) + "/osm/region.osm";

// The hand-made region's nodes, as the fixture places them.
const std::map<int, GeoPoint> kNodes = {{3, {-121.85, 37.25}},
                                        {4, {-121.80, 37.25}},
                                        {5, {-121.75, 37.25}},
                                        {20, {-121.80, 37.20}},
                                        {21, {-121.75, 37.20}}};

// Returns the first road in Road_List whose trimmed name matches. It returns 0 when none does, and
// callers treat 0 as absent.
int entryNamed(const RoadDatabase& db, const std::string& name) {
    for (int n : db.Road_List)
        if (Trim(db.Road[static_cast<size_t>(n)].Name) == name) return n;
    return 0;
}

// Counts every entry with the name, so a road split into pieces counts once per piece.
int countNamed(const RoadDatabase& db, const std::string& name) {
    int count = 0;
    for (int n : db.Road_List) count += Trim(db.Road[static_cast<size_t>(n)].Name) == name;
    return count;
}

// Imports the fixture with a tile of the plane, writes the files and reads them back as start-up does.
class FixtureImport : public ::testing::Test {
  protected:
    // A fatal assertion here stops the test body from running, so no test runs on a half-built
    // database.
    void SetUp() override {
        dem.write("N37W122.hgt", hgt_fixture::TileBytes(hgt_fixture::RegionPlane));
        auto input = ReadExtract(kFixture);
        ASSERT_TRUE(Done(input));
        ElevationSource tiles(dem.str());
        result = BuildRegion(std::move(input.value()), std::nullopt, tiles);
        ASSERT_EQ(result.error, "");
        ASSERT_TRUE(Done(PlaceFiles(out.str(), {{"ROADS3a.LIB", RoadsAText(result.db)},
                                                {"ROADS3b.LIB", RoadsBText(result.db)},
                                                {"START.LIB", StartFileText(result.db)}})));
        // The checks use `read`, parsed from the written files, rather than result.db. They
        // therefore test what start-up would actually see.
        const auto problem = ReadRoadFiles(out.file("ROADS3a.LIB"), out.file("ROADS3b.LIB"), read);
        ASSERT_TRUE(problem.ok()) << problem.problem().file << ": " << ProblemLineText(problem.problem());
        EXPECT_TRUE(ParseStartFile(*ReadWholeFile(out.file("START.LIB")), read).ok());
    }

    TempDir dem, out;
    // The result is kept so tests can read its leftOut tallies.
    RegionImport result;
    RoadDatabase read;
};

TEST_F(FixtureImport, FilesLoadAsAtStartUpWithoutAMessage) {
    EXPECT_FALSE(DensifyAllRoads(read));
    EXPECT_TRUE(CalcAreaCenters(read).empty());
    ASSERT_GE(read.Area_Count(), 1);
    EXPECT_EQ(Trim(read.Area[0].Name), "Springfield");
    ASSERT_EQ(read.Start_Count(), 2);
    EXPECT_EQ(read.Start_Location[0].Name, "Springfield");
    EXPECT_EQ(read.Start_Location[1].Name, "Trailhead Parking");
    // At latitude 37.25, 1 / cos(37.25°) is about 1.256.
    EXPECT_NEAR(read.XYFACTOR, 1 / std::cos(37.25 * kPi / 180), 0.01);
}

TEST_F(FixtureImport, RoadsAreMergedSplitAndNamedToFit) {
    EXPECT_EQ(countNamed(read, "Main Street"), 1);               // two ways, one road
    EXPECT_EQ(countNamed(read, "Old Ridge Mtn Lookout Rd"), 1);  // 31 characters shortened
    EXPECT_EQ(countNamed(read, "River Road"), 1);
    EXPECT_GE(countNamed(read, "Lake Loop"), 2);  // a loop cannot be told apart at its own start
    EXPECT_EQ(countNamed(read, "Freeway") + countNamed(read, "Private Drive"), 0);
    EXPECT_EQ(result.leftOut.Count("motorway"), 1);
    EXPECT_EQ(result.leftOut.Count("private or no access"), 1);
    EXPECT_EQ(result.leftOut.Count("not a riding road class"), 1);
    for (int n : read.Road_List) {
        if (read.Road[static_cast<size_t>(n)].Kind == 1) {
            EXPECT_TRUE(n >= 11 && n <= 999) << n;
        }
    }
    // The one-way loop keeps its direction: from node 1 north-east first.
    const RoadEntry& loop = read.Road[static_cast<size_t>(entryNamed(read, "Lake Loop"))];
    // X holds degrees west as a positive value, so -121.95 is stored as 121.95.
    EXPECT_FLOAT_EQ(loop.Pts.front().X, 121.95f);
    EXPECT_FLOAT_EQ(loop.Pts.front().Y, 37.25f);
    EXPECT_FLOAT_EQ(loop.Pts.back().X, 121.925f);
    EXPECT_FLOAT_EQ(loop.Pts.back().Y, 37.3f);
}

TEST_F(FixtureImport, EveryJunctionIsOnBothRoadsInTheSameOrder) {
    int junctions = 0;
    // For each road a, this gathers the points naming another road b and checks that b names a at
    // the same coordinates, in the same order. It also checks that a pair meets at most twice.
    for (int a : read.Road_List) {
        std::map<int, std::vector<std::pair<float, float>>> met;
        for (const Road_Point& p : read.Road[static_cast<size_t>(a)].Pts)
            if (p.Id >= 11 && p.Id <= 999) met[p.Id].emplace_back(p.X, p.Y);
        for (const auto& [b, places] : met) {
            SCOPED_TRACE(Digits(a) + " meets " + Digits(b));
            std::vector<std::pair<float, float>> back;
            for (const Road_Point& p : read.Road[static_cast<size_t>(b)].Pts)
                if (p.Id == a) back.emplace_back(p.X, p.Y);
            EXPECT_EQ(places, back);
            EXPECT_LE(places.size(), 2u);
            junctions += static_cast<int>(places.size());
        }
    }
    const int main = entryNamed(read, "Main Street"), river = entryNamed(read, "River Road");
    int mainMeetsRiver = 0;
    for (const Road_Point& p : read.Road[static_cast<size_t>(main)].Pts) mainMeetsRiver += p.Id == river;
    // River Road leaves Main Street at node 4 and rejoins it at node 5, so they meet twice.
    EXPECT_EQ(mainMeetsRiver, 2);
    EXPECT_GE(junctions, 12);
}

TEST_F(FixtureImport, TheLandmarkStandsOnTheNearestRoad) {
    const int cafe = entryNamed(read, "Corner Cafe");
    // The cafe's point is at node 4 (-121.80, 37.25), and it must appear on exactly one road.
    ASSERT_GE(cafe, 1001);
    EXPECT_EQ(read.Road[static_cast<size_t>(cafe)].Kind, 0);
    int places = 0;
    for (int n : read.Road_List)
        for (const Road_Point& p : read.Road[static_cast<size_t>(n)].Pts)
            if (p.Id == cafe) {
                ++places;
                EXPECT_FLOAT_EQ(p.X, 121.8f);
                EXPECT_FLOAT_EQ(p.Y, 37.25f);
            }
    EXPECT_EQ(places, 1);
}

// Independent of the importer's own formula: the spherical law of cosines.
double sphereMiles(GeoPoint a, GeoPoint b) {
    // Multiplies the central angle by a 3958.8-mile earth radius. fmin keeps rounding from pushing
    // the cosine above 1, where acos would give NaN.
    const double r = kPi / 180;
    const double c = std::sin(a.lat * r) * std::sin(b.lat * r) +
                     std::cos(a.lat * r) * std::cos(b.lat * r) * std::cos((b.lon - a.lon) * r);
    return std::acos(std::fmin(1.0, c)) * 3958.8;
}

TEST_F(FixtureImport, ATracedRouteHasTheDistanceAndClimbingOfTheExtract) {
    const int main = entryNamed(read, "Main Street"), river = entryNamed(read, "River Road");
    const int ridge = entryNamed(read, "Old Ridge Mtn Lookout Rd");
    // River Road from its first meeting with Main Street to its second, then Main Street west to the ridge.
    const std::vector<int16_t> pts = {static_cast<int16_t>(river), static_cast<int16_t>(main),
                                      static_cast<int16_t>(-main), static_cast<int16_t>(ridge), 9999};
    TrackState track;
    const TraceResult traced = TraceRoutePoints(read, track, pts, "OSM001");
    ASSERT_TRUE(traced.traced) << traced.message;
    // The route runs River Road from node 4 through 20, 21 and 5 back to 4, then Main Street west
    // to node 3.
    const int nodes[] = {4, 20, 21, 5, 4, 3};
    double miles = 0, climb = 0;
    for (size_t i = 1; i < std::size(nodes); ++i) {
        const GeoPoint a = kNodes.at(nodes[i - 1]), b = kNodes.at(nodes[i]);
        miles += sphereMiles(a, b);
        const double rise = hgt_fixture::RegionMetres(b.lat, b.lon) - hgt_fixture::RegionMetres(a.lat, a.lon);
        // Only rises count as climbing, converted from metres to feet.
        if (rise > 0) climb += rise * 3.28084;
    }
    // Cum_Dist at index Track_Count is the last point's running total, which is the whole route.
    const float traced_miles = track.P[static_cast<size_t>(track.Track_Count)].Cum_Dist;
    // The tolerance is 0.5% of the expected distance.
    EXPECT_NEAR(traced_miles, miles, miles * 0.005);
    EXPECT_NEAR(track.Track_Climb, climb, 2.0);
}

}  // namespace
