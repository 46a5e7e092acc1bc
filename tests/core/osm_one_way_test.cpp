// One-way streets of an extract reach ONEWAY.LIB with their direction along the written road points.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/ffix.h"
#include "common/numtext.h"
#include "fake_platform.h"
#include "osm/extract_reader.h"
#include "osm/region_builder.h"
#include "osm/region_files.h"
#include "outcome_check.h"
#include "real_sample.h"
#include "roads/one_way_file.h"
#include "roads/road_file_writer.h"
#include "roads/road_files.h"

namespace {

const std::string kFixture = std::string(RW_TEST_DATA) + "/osm/oneway.osm";

// The fixture imported on flat ground, its four files placed as the import command places them (read
// back before the commit) and loaded as at start-up.
class OneWayImport : public ::testing::Test {
  protected:
    void SetUp() override {
        auto input = ReadExtract(kFixture);
        ASSERT_TRUE(Done(input));
        ElevationSource flat("");
        result = BuildRegion(std::move(input.value()), std::nullopt, flat);
        ASSERT_EQ(result.error, "");
        ASSERT_TRUE(Done(PlaceFiles(out.str(),
                                    {{"ROADS3a.LIB", RoadsAText(result.db)},
                                     {"ROADS3b.LIB", RoadsBText(result.db)},
                                     {"START.LIB", StartFileText(result.db)},
                                     {"ONEWAY.LIB", OneWayFileText(result.db)}},
                                    {CheckRegionFiles, {}})));
        const auto problem = ReadRoadFiles(out.file("ROADS3a.LIB"), out.file("ROADS3b.LIB"), read);
        ASSERT_TRUE(problem.ok()) << problem.problem().file << ": " << ProblemLineText(problem.problem());
    }

    // Each road's name and direction, the pieces of a split road once.
    std::map<std::string, std::string> directions() const {
        std::map<std::string, std::string> ways;
        for (int n : read.Road_List) {
            const RoadEntry& r = read.Road[static_cast<size_t>(n)];
            if (r.Kind != 1) continue;
            const auto it = read.One_Way.Road.find(n);
            const std::string way = it == read.One_Way.Road.end()   ? "both"
                                    : it->second == OneWay::Forward ? "forward"
                                                                    : "backward";
            const auto [at, fresh] = ways.emplace(Trim(r.Name), way);
            EXPECT_TRUE(fresh || at->second == way) << Trim(r.Name) << " has pieces of both kinds";
        }
        return ways;
    }

    const RoadEntry& named(const std::string& name) const {
        for (int n : read.Road_List)
            if (Trim(read.Road[static_cast<size_t>(n)].Name) == name)
                return read.Road[static_cast<size_t>(n)];
        ADD_FAILURE() << "no road " << name;
        return read.Road[0];
    }

    TempDir out;
    RegionImport result;
    RoadDatabase read;
};

TEST_F(OneWayImport, EachOneWayStreetKeepsItsDirectionAndCyclistsExceptionsRideBothWays) {
    EXPECT_EQ(directions(), (std::map<std::string, std::string>{
                                {"Canal Street", "both"},  // oneway:bicycle=no
                                {"Dock Road", "both"},     // a two-way way joined to a one-way one
                                {"Harbor Lane", "forward"},
                                {"Main Street", "both"},
                                {"Mill Street", "forward"},  // oneway=-1, its points turned round
                                {"Quarry Road", "forward"},  // one oneway=-1 way drawn the other way
                                {"Town Circle", "forward"},  // a roundabout, split where it meets itself
                            }));
    EXPECT_EQ(result.changed.Count("roads of one-way and two-way ways left two-way"), 1);
    EXPECT_EQ(result.kept.Count("one-way roads"), static_cast<long>(read.One_Way.Road.size()));
}

TEST_F(OneWayImport, ForwardRunsAlongTheWrittenPointsTheWayTheStreetMayBeRidden) {
    // Harbor Lane is drawn south and ridden south; Mill Street is drawn north, ridden south.
    for (const char* name : {"Harbor Lane", "Mill Street"}) {
        SCOPED_TRACE(name);
        EXPECT_FLOAT_EQ(named(name).Pts.front().Y, 37.30f);
        EXPECT_FLOAT_EQ(named(name).Pts.back().Y, 37.20f);
    }
    // Quarry Road runs east, from its oneway=yes way into the oneway=-1 way it was joined to.
    EXPECT_FLOAT_EQ(named("Quarry Road").Pts.front().X, 121.90f);
    EXPECT_FLOAT_EQ(named("Quarry Road").Pts.back().X, 121.80f);
}

TEST_F(OneWayImport, TheSideFileListsTheOneWayRoadsByNumber) {
    const std::string text = out.read("ONEWAY.LIB");
    std::string lines;
    for (const auto& [road, way] : read.One_Way.Road)
        lines += Ffix(road, "I5") + (way == OneWay::Forward ? " forward" : " backward") + "\r\n";
    EXPECT_EQ(text.substr(text.find("\r\n   ") + 2), lines);
    EXPECT_EQ(text.substr(0, 13), "# ONEWAY.LIB:");
}

// The real sample (Monaco): how many of its roads are one-way.
TEST(RealSampleOneWay, ItsOneWayStreetsAndRoundaboutsAreKept) {
    const RegionImport region = real_sample::Import(real_sample::Extract());
    ASSERT_EQ(region.error, "");
    int roads = 0;
    for (int n : region.db.Road_List) roads += region.db.Road[static_cast<size_t>(n)].Kind == 1;
    const int oneWay = static_cast<int>(region.db.One_Way.Road.size());
    RecordProperty("roads", roads);
    RecordProperty("one_way_roads", oneWay);
    RecordProperty("left_two_way",
                   static_cast<int>(region.changed.Count("roads of one-way and two-way ways left two-way")));
    std::printf("Monaco: %d of %d roads one-way, %ld left two-way (one-way and two-way ways joined)\n",
                oneWay, roads, region.changed.Count("roads of one-way and two-way ways left two-way"));
    EXPECT_GT(oneWay, 0);
}

}  // namespace
