/*
 * Checks that HgtTile turns the bytes of an SRTM elevation tile into heights in metres, and that
 * ElevationSource finds those tiles in a folder and turns their heights into feet. Tiles come in
 * two sizes, 1201 or 3601 samples a side. A height between samples is interpolated from the
 * samples around it, and void samples (-32768) are left out. A tile of any other length is
 * refused, and the problem names the tile's file. ElevationSource reports a missing or broken tile
 * by name, and one built without a folder returns 0 everywhere.
 */
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "hgt_fixture.h"
#include "osm/hgt_tile.h"
#include "outcome_check.h"

namespace {

using hgt_fixture::TileBytes;

TEST(HgtTile, InterpolatesBetweenSamplesOfBothTileSizes) {
    // Row r counts south from the tile's north edge at 38 N, and column c counts east from 122 W,
    // one step apart. For 1201 samples the step is 1/1200 degree. The heights form a plane, so
    // interpolating between samples must land exactly on it.
    for (const int size : {1201, 3601}) {
        SCOPED_TRACE(size);
        const auto tile =
            HgtTile::Parse(TileBytes([](int r, int c) { return 500 - r + 3 * c; }, size), 37, -122);
        ASSERT_TRUE(Done(tile));
        const double step = 1.0 / (size - 1);
        // North-west corner, a sample, half-way between four samples, the south-east corner.
        EXPECT_DOUBLE_EQ(*tile.value().Metres(38, -122), 500);
        // Ten rows south and twenty columns east gives 500 - 10 + 3 * 20 = 550 m.
        EXPECT_NEAR(*tile.value().Metres(38 - 10 * step, -122 + 20 * step), 500 - 10 + 60, 1e-6);
        EXPECT_NEAR(*tile.value().Metres(38 - 10.5 * step, -122 + 20.5 * step), 500 - 10.5 + 61.5, 1e-6);
        // The last row and column are both size - 1, so a 1201 tile gives 500 - 1200 + 3600 = 2900
        // m.
        EXPECT_NEAR(*tile.value().Metres(37, -121), 500 - (size - 1) + 3 * (size - 1), 1e-6);
    }
}

TEST(HgtTile, VoidsAreLeftOutOfTheInterpolation) {
    // A void at row 1, column 1; a block of voids around row 100, column 100; all else 200 m.
    const auto tile = HgtTile::Parse(TileBytes([](int r, int c) {
                                         if (r == 1 && c == 1) return -32768;
                                         if (r >= 98 && r <= 102 && c >= 98 && c <= 102) return -32768;
                                         return 200;
                                     }),
                                     37, -122);
    ASSERT_TRUE(Done(tile));
    const double step = 1.0 / 1200;
    // The cell's corners are rows 1 to 2 and columns 1 to 2. Corner (1,1) is void and the other
    // three are 200 m, so only the three sound weights count.
    EXPECT_DOUBLE_EQ(*tile.value().Metres(38 - 1.5 * step, -122 + 1.5 * step), 200);  // three sound corners
    // Rows and columns 100 and 101 lie inside the void block from 98 to 102, so all four corners
    // are void.
    EXPECT_DOUBLE_EQ(*tile.value().Metres(38 - 100.5 * step, -122 + 100.5 * step),
                     200);  // nearest sound sample
    const auto allVoid = HgtTile::Parse(TileBytes([](int, int) { return -32768; }), 37, -122);
    // With no sound sample anywhere, Metres returns an empty result rather than a height.
    EXPECT_FALSE(allVoid.value().Metres(37.5, -121.5));
}

TEST(HgtTile, AnInterpolatedHeightNeverLeavesTheSamplesAround) {
    // All samples at the highest a tile holds, but for one void: the weights left do not sum to one
    // exactly, and the mean must still not pass 32767.
    const auto tile =
        HgtTile::Parse(TileBytes([](int r, int c) { return r == 5 && c == 5 ? -32768 : 32767; }), 37, -122);
    ASSERT_TRUE(Done(tile));
    const double step = 1.0 / 1200;
    // Each point lies in the cell of rows 4 to 5 and columns 4 to 5, whose corner (5,5) is void.
    for (const double f : {0.1, 0.3, 0.37, 0.5, 0.71, 0.9, 0.999})
        for (const double g : {0.13, 0.5, 0.77}) {
            const double m = *tile.value().Metres(38 - (4 + f) * step, -122 + (4 + g) * step);
            EXPECT_LE(m, 32767) << f << " " << g;
            EXPECT_GE(m, 32767 - 1e-6);
        }
}

TEST(HgtTile, ATileOfTheWrongSizeIsRefused) {
    // 1000 bytes fit neither tile size. The file name is built from latitude 37 and longitude
    // -122.
    const auto refused = HgtTile::Parse(std::string(1000, '\0'), 37, -122);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.problem().file, "N37W122.hgt");
    EXPECT_NE(refused.problem().text.find("is not an SRTM elevation tile"), std::string::npos);
    EXPECT_FALSE(HgtTile::Parse(std::string(), 37, -122).ok());
}

TEST(ElevationSource, FindsTilesByNameAndNamesTheMissingOrBrokenOne) {
    TempDir dir;
    dir.write("N37W122.hgt", TileBytes(hgt_fixture::RegionPlane));
    // A constant 10 m tile should read 32.8084 ft, which shows the lower-case file name was found.
    dir.write("n38w122.hgt", TileBytes([](int, int) { return 10; }));
    dir.write("N37W121.hgt", "short");
    ElevationSource dem(dir.str());
    EXPECT_NEAR(dem.Feet(37.25, -121.8).value(), hgt_fixture::RegionMetres(37.25, -121.8) * 3.28084, 1e-6);
    EXPECT_NEAR(dem.Feet(38.5, -121.5).value(), 32.8084, 1e-6);  // lower-case name
    // Longitude -121.5 floors to 122 W, so the lookup needs N36W122.hgt, which the folder lacks.
    const auto missing = dem.Feet(36.5, -121.5);
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.problem().text.find("N36W122.hgt is missing"), std::string::npos)
        << missing.problem().text;
    const auto broken = dem.Feet(37.5, -120.5);
    ASSERT_FALSE(broken.ok());
    EXPECT_NE(broken.problem().file.find("N37W121.hgt"), std::string::npos);
    EXPECT_NE(broken.problem().text.find("N37W121.hgt is not an SRTM elevation tile"), std::string::npos)
        << broken.problem().text;
    // Both coordinates are floored: -0.5 becomes S01 and 10.2 becomes E010.
    EXPECT_EQ(HgtTileName(-0.5, 10.2), "S01E010.hgt");
    ElevationSource none;
    EXPECT_DOUBLE_EQ(none.Feet(37.5, -121.5).value(), 0);
}

}  // namespace
