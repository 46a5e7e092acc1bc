/*
 * Checks the elevation clamp and CheckRegionFiles, which reads staged region files back the way
 * the program does and refuses any file that would not read. ClampElevations must bring
 * out-of-range elevations into the F6.0 field before ROADS3b.LIB is written. The second test
 * builds a region, confirms its four files pass, then swaps in one bad file at a time and restores
 * the good one afterwards, so each refusal is caused only by the file under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "common/ffix.h"
#include "common/file_read.h"
#include "fake_platform.h"
#include "osm/extract_reader.h"
#include "osm/region_builder.h"
#include "osm/region_files.h"
#include "outcome_check.h"
#include "roads/one_way_file.h"
#include "roads/road_file_writer.h"
#include "roads/roads_b_reader.h"

namespace {

// Ffix returns an empty string when a value does not fit its format, which is how the field's
// limits are confirmed here.
TEST(RegionFiles, ElevationsBeyondTheFieldAreBroughtIntoIt) {
    // The field's ends write and read back; one foot beyond them does not fit.
    EXPECT_FALSE(Ffix(kHighestElevation, "F6.0").empty());
    EXPECT_FALSE(Ffix(kLowestElevation, "F6.0").empty());
    EXPECT_TRUE(Ffix(kHighestElevation + 1, "F6.0").empty());
    EXPECT_TRUE(Ffix(kLowestElevation - 1, "F6.0").empty());

    // One road carrying six points, whose elevations are the values clamped below.
    RoadDatabase db;
    db.Road_List = {11};
    db.Road[11].Name = "Summit Road";
    // 30500 m, -5000 m, a tile's 32767, a NaN and two that fit.
    const float feet[] = {100065.6f, -16404.2f, 107502.6f, std::numeric_limits<float>::quiet_NaN(),
                          12,        -9999};
    for (float f : feet) {
        Road_Point p;
        p.Id = 1;
        p.Elev = f;
        db.Road[11].Pts.push_back(p);
    }
    // The count is the number of points changed: the three beyond the field plus the NaN, while 12
    // and -9999 stay as they are.
    EXPECT_EQ(ClampElevations(db), 4);
    // A NaN becomes 0, and each value beyond the field takes the nearer end, so the tile's 32767
    // becomes the highest elevation too.
    const float kept[] = {kHighestElevation, kLowestElevation, kHighestElevation, 0, 12, -9999};
    for (size_t i = 0; i < std::size(kept); ++i) EXPECT_EQ(db.Road[11].Pts[i].Elev, kept[i]) << i;
    RoadDatabase back;
    // Once clamped, the written ROADS3b text parses again.
    EXPECT_TRUE(ParseRoadsB(RoadsBText(db), back).ok());
}

TEST(RegionFiles, StagedFilesAreReadBackAsTheProgramReadsThem) {
    TempDir dir;
    auto input = ReadExtract(std::string(RW_TEST_DATA) + "/osm/region.osm");
    ASSERT_TRUE(Done(input));
    ElevationSource flat;
    const RegionImport region = BuildRegion(std::move(input.value()), std::nullopt, flat);
    dir.write("a", RoadsAText(region.db));
    dir.write("b", RoadsBText(region.db));
    dir.write("start", StartFileText(region.db));
    dir.write("oneway", OneWayFileText(region.db));
    std::map<std::string, std::string> staged = {{"ROADS3a.LIB", dir.file("a")},
                                                 {"ROADS3b.LIB", dir.file("b")},
                                                 {"START.LIB", dir.file("start")},
                                                 {"ONEWAY.LIB", dir.file("oneway")}};
    // The lambda reads `staged` by reference, so each later reassignment of an entry changes what
    // the next check() sees.
    auto check = [&] { return CheckRegionFiles([&](const std::string& name) { return staged[name]; }); };
    EXPECT_TRUE(Done(check()));

    // A one-way road the road files lack.
    dir.write("strayoneway.LIB", "# head\r\n  999 forward\r\n");
    staged["ONEWAY.LIB"] = dir.file("strayoneway.LIB");
    const Outcome stray = check();
    ASSERT_FALSE(stray.ok());
    EXPECT_EQ(stray.problem().file, "ONEWAY.LIB");
    EXPECT_EQ(stray.problem().line, 2);
    EXPECT_EQ(stray.problem().text,
              "The written ONEWAY.LIB would not read back: Line 2: entry 999 is no road with points.");
    // The good ONEWAY.LIB goes back so the following cases fail only on ROADS3b.LIB.
    staged["ONEWAY.LIB"] = dir.file("oneway");

    // An empty elevation field, as a tile beyond the field's range once gave.
    std::string b = dir.read("b");
    const size_t comma = b.find(',', b.find(",", b.find('\n') + 1) + 1);
    b.replace(comma + 1, b.find(',', comma + 1) - comma - 1, "");
    dir.write("emptyfield.LIB", b);
    staged["ROADS3b.LIB"] = dir.file("emptyfield.LIB");
    const auto refused = check();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.problem().text.rfind("The written ROADS3b.LIB would not read back: Line 2:", 0), 0u)
        << refused.problem().text;

    // Entries without a single point: nothing to ride.
    dir.write("noroads.LIB", "");
    // ROADS3a.LIB stays valid, but an empty ROADS3b.LIB gives every entry no points.
    staged["ROADS3b.LIB"] = dir.file("noroads.LIB");
    const Outcome noRoad = check();
    ASSERT_FALSE(noRoad.ok());
    EXPECT_EQ(noRoad.problem().text, "The written road files hold no road.");
}

}  // namespace
