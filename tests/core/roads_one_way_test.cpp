// ONEWAY.LIB: the one-way roads of an imported region, read beside the road files.
#include <gtest/gtest.h>

#include <string>

#include "fake_platform.h"
#include "roads/one_way_file.h"
#include "roads/road_file_writer.h"
#include "roads/road_files.h"
#include "routes_fixture.h"

namespace {

using routes_fixture::TinyRoads;

// TinyRoads has roads with points at 11, 12 and 13; 14 and 1001 are places, 15 a road without points.
TEST(OneWayFile, ReadsRoadLinesAndRefusesMalformedOnesByLine) {
    const struct {
        const char* name;
        std::string text;
        int line;          // 0: read
        const char* what;  // the fault's reason
        size_t roads;      // one-way roads read
    } cases[] = {
        {"head and two roads", "# one-way roads\r\n   11 forward\r\n   13 backward\r\n", 0, "", 2},
        {"blank lines, indented comment, commas", "\n  # note\n12,forward\n\n", 0, "", 1},
        {"upper case direction", "11 FORWARD", 0, "", 1},
        {"empty file", "", 0, "", 0},
        {"no direction", "# head\n11\n", 2, "road 11 has no direction (forward or backward)", 0},
        {"unknown direction", "11 forward\n12 uphill\n", 2,
         "\"uphill\" is no direction (forward or backward)", 0},
        {"text for a number", "forward 11\n", 1, "\"forward\" is no entry number (1 to 2000)", 0},
        {"fraction", "11.5 forward\n", 1, "\"11.5\" is no entry number (1 to 2000)", 0},
        {"huge number", "1e300 forward\n", 1, "\"1e300\" is no entry number (1 to 2000)", 0},
        {"beyond the entries", "2001 backward\n", 1, "\"2001\" is no entry number (1 to 2000)", 0},
        {"a place", "14 forward\n", 1, "entry 14 is no road with points", 0},
        {"a road without points", "15 forward\n", 1, "entry 15 is no road with points", 0},
        {"listed twice", "11 forward\r\n13 forward\r\n11 backward\r\n", 3, "road 11 is listed twice", 0},
        {"more after the direction", "11 forward now\n", 1, "\"now\" follows the direction", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoadDatabase db = TinyRoads();
        // The rows that read show the table is cleared before reading: "head and two roads" ends
        // with 2 roads (11 and 13), not 3, and "empty file" ends with 0.
        db.One_Way.Road[12] = OneWay::Forward;  // left from an earlier read: never kept
        const auto problem = ParseOneWayFile(c.text, db);
        if (c.line == 0) {
            EXPECT_TRUE(problem.ok()) << problem.problem().text;
        } else {
            ASSERT_FALSE(problem.ok());
            // Text parsed on its own names the file by its bare name; a load from disk names the
            // full path instead.
            EXPECT_EQ(problem.problem().file, "ONEWAY.LIB");
            EXPECT_EQ(problem.problem().line, c.line);
            EXPECT_EQ(problem.problem().text, c.what);
        }
        EXPECT_EQ(db.One_Way.Road.size(), c.roads);
    }
}

// The table is filled with 13 before 11, yet the text lists 11 first, in map order. Each CR LF is
// then turned into LF or a lone CR, and every version must read back to the same table and write
// out as the original CR LF text.
TEST(OneWayFile, WrittenFileReadsBackEqualWithAnyLineEnds) {
    RoadDatabase db = TinyRoads();
    db.One_Way.Road = {{13, OneWay::Backward}, {11, OneWay::Forward}};
    const std::string text = OneWayFileText(db);
    EXPECT_EQ(text.substr(0, 2), "# ");
    EXPECT_NE(text.find("\r\n   11 forward\r\n   13 backward\r\n"), std::string::npos) << text;
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        std::string ends = text;
        // `at` steps past the end just inserted, so a CR LF end is not found again at the same
        // spot: the step is 1 for a lone CR and 2 for CR LF.
        for (size_t at = 0; (at = ends.find("\r\n", at)) != std::string::npos; at += std::string(end).size())
            ends.replace(at, 2, end);
        RoadDatabase back = TinyRoads();
        ASSERT_TRUE(ParseOneWayFile(ends, back).ok());
        EXPECT_EQ(back.One_Way.Road, db.One_Way.Road);
        EXPECT_EQ(OneWayFileText(back), text);
    }
}

// On a Forward road, going from a lower point to a higher one goes with the road and the reverse
// goes against it; Backward swaps the two. Equal points, and roads missing from the table, never
// count as against.
TEST(OneWayFile, AgainstTellsTheDirectionByPointOrder) {
    OneWayRoads ways;
    ways.Road = {{11, OneWay::Forward}, {12, OneWay::Backward}};
    EXPECT_FALSE(ways.Against(11, 2, 5));
    EXPECT_TRUE(ways.Against(11, 5, 2));
    EXPECT_TRUE(ways.Against(12, 2, 5));
    EXPECT_FALSE(ways.Against(12, 5, 2));
    EXPECT_FALSE(ways.Against(11, 3, 3));  // a landmark at the point the route stands on
    EXPECT_FALSE(ways.Against(13, 5, 2));  // not listed: both ways
}

// Loaded with the road files, so the window and every rwtool command see it.
class OneWayLoad : public ::testing::Test {
  protected:
    // Each test starts with only the two road files, written from TinyRoads into a fresh folder;
    // the test adds ONEWAY.LIB, or a folder in its place, itself.
    void SetUp() override {
        const RoadDatabase db = TinyRoads();
        dir.write("ROADS3a.LIB", RoadsAText(db));
        dir.write("ROADS3b.LIB", RoadsBText(db));
    }
    // The one-way file is not passed in: it is found beside the road files, and it lands in `read`
    // along with them.
    Outcome load() { return ReadRoadFiles(dir.file("ROADS3a.LIB"), dir.file("ROADS3b.LIB"), read); }

    TempDir dir;
    RoadDatabase read;
};

TEST_F(OneWayLoad, AFolderWithoutTheFileHasEveryRoadTwoWay) {
    read.One_Way.Road[11] = OneWay::Forward;  // from a region read before
    EXPECT_TRUE(load().ok());
    // With no file present, the table left from the earlier region is cleared, not kept.
    EXPECT_TRUE(read.One_Way.Empty());
}

TEST_F(OneWayLoad, TheFileBesideTheRoadFilesIsRead) {
    dir.write("ONEWAY.LIB", "   12 backward\r\n");
    ASSERT_TRUE(load().ok());
    EXPECT_EQ(read.One_Way.Road, (std::map<int, OneWay>{{12, OneWay::Backward}}));
}

TEST_F(OneWayLoad, AMalformedFileIsNamedWithItsLine) {
    dir.write("ONEWAY.LIB", "# head\n12 sideways\n");
    const auto problem = load();
    ASSERT_FALSE(problem.ok());
    EXPECT_EQ(problem.problem().file, dir.file("ONEWAY.LIB"));
    // The message gives the full path and calls the file damaged, then puts the line number and
    // the parser's reason on a second line.
    EXPECT_EQ(RoadFileProblemText(problem.problem()),
              "Cannot use " + dir.file("ONEWAY.LIB") +
                  " file: it is damaged.\nLine 2: \"sideways\" is no direction "
                  "(forward or backward)");
    EXPECT_TRUE(read.One_Way.Empty());
}

TEST_F(OneWayLoad, AFolderInTheFilesPlaceIsRefused) {
    std::filesystem::create_directory(dir.file("ONEWAY.LIB"));
    const auto problem = load();
    ASSERT_FALSE(problem.ok());
    EXPECT_EQ(problem.problem().line, 0);
    EXPECT_NE(problem.problem().text.find("folder"), std::string::npos) << problem.problem().text;
}

}  // namespace
