/*
 * Tests the routes file reader ParseRoutesLines, the writer RoutesFileText and LoadRoutesFile on a
 * session. A file is a run of groups: a title line, a number line giving miles, feet and entry
 * count, and entry lines of five-column numbers. The tests pin the written layout against a golden
 * file. They also check that whatever is written reads back to the same text, and that each
 * malformed input is reported with its line and reason. The limits covered are 1 to 320 entries a
 * route, 1500 routes, and 8 columns for miles and feet.
 */
#include "routes/routes_file.h"

#include <gtest/gtest.h>

#include "common/session.h"
#include "common/textfile.h"
#include "fake_platform.h"
#include "routes_fixture.h"

using routes_fixture::MakeRoute;

namespace {

const std::string kFixtures = std::string(RW_TEST_DATA) + "/routes/";

// A parse failure is reported through EXPECT, so the test goes on with whatever the parse
// returned.
RouteTable tableFrom(const std::vector<std::string>& lines) {
    auto parsed = ParseRoutesLines(lines);
    EXPECT_TRUE(parsed.ok()) << parsed.problem().text;
    RouteTable table;
    table.Routes = parsed.value();
    return table;
}

}  // namespace

TEST(RoutesFile, HandEditedFileIsWrittenBackInOrderAndLayout) {
    const auto input = ReadTextLines(kFixtures + "ROUTES3.LIB");
    ASSERT_TRUE(input);
    const RouteTable table = tableFrom(*input);
    ASSERT_EQ(table.Route_Count(), 5);
    // At is 1-based; the number is upper-cased when read.
    EXPECT_EQ(table.At(1).Number, "MST010");  // read upper-cased
    EXPECT_EQ(table.At(2).Title.size(), 80u);
    EXPECT_FLOAT_EQ(table.At(2).Feet, 4253);
    EXPECT_EQ(table.At(5).Pts, (std::vector<int16_t>{12, 11, -11, 1001, 13, 14, 15, 16, 17, 18, 19, 9999}));

    const auto golden = ReadWholeFile(kFixtures + "ROUTES3.golden");
    ASSERT_TRUE(golden);
    // The writer emits routes in number order; the table keeps its read order, so At(1) is still
    // the lake loop.
    EXPECT_EQ(RoutesFileText(table), *golden);
    // Writing never reorders the table itself.
    EXPECT_EQ(table.At(1).Title.substr(0, 9), "Lake loop");
    // The golden file reads back to the same text.
    EXPECT_EQ(RoutesFileText(tableFrom(*ReadTextLines(kFixtures + "ROUTES3.golden"))), *golden);
}

TEST(RoutesFile, NumberLineAndEntryLines) {
    Route r = MakeRoute("STC041", 58.7f, 4253, std::vector<int16_t>(24, 11));
    // The point count is the number of entries, 24 here.
    EXPECT_EQ(RouteNumberLine(r), "STC041,    58.7 miles,   4253. feet,  24 points");
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += "   11";
    r.Pts.resize(16);
    // 16 entries of five columns fill a line; a seventeenth starts a new one.
    EXPECT_EQ(RouteEntryLines(r), std::vector<std::string>{sixteen});  // no empty line after a full one
    r.Pts.push_back(-12);
    EXPECT_EQ(RouteEntryLines(r), (std::vector<std::string>{sixteen, "  -12"}));
}

TEST(RoutesFile, EmptyFileIsAnEmptyTable) {
    const auto parsed = ParseRoutesLines({});
    EXPECT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed.value().empty());
    EXPECT_TRUE(ParseRoutesLines({"", "  "}).ok());
}

// line is the 1-based line the problem names, and what is its full text.
struct MalformedCase {
    const char* name;
    std::vector<std::string> lines;
    int line;
    std::string what;
};

class RoutesFileMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(RoutesFileMalformed, NamesTheLine) {
    const auto parsed = ParseRoutesLines(GetParam().lines);
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.problem().line, GetParam().line);
    EXPECT_EQ(parsed.problem().text, GetParam().what);
}

// Together, kGood1 to kGood3 make one valid route: a title, a number line with 3 points, and the
// entries 11 12 9999.
const std::string kGood1 = "Good";
const std::string kGood2 = "ABC001,     1.0 miles,     10. feet,   3 points";
const std::string kGood3 = "   11   12 9999";

INSTANTIATE_TEST_SUITE_P(
    Routes, RoutesFileMalformed,
    ::testing::Values(MalformedCase{"TitleOnly",
                                    {kGood1, kGood2, kGood3, "Lonely title"},
                                    4,
                                    "Line 4: a title without its number line."},
                      MalformedCase{"TooManyEntries",
                                    {"t", "ABC002,     1.0 miles,     10. feet, 321 points"},
                                    2,
                                    "Line 2: route ABC002 gives 321 entries; a route holds 1 to 320."},
                      MalformedCase{"NoCount",
                                    {"t", "ABC002"},
                                    2,
                                    "Line 2: route ABC002 gives 0 entries; a route holds 1 to 320."},
                      MalformedCase{"NotANumber",
                                    {"t", kGood2, "   11   1x 9999"},
                                    3,
                                    "Line 3: route ABC001 has \"1x\" where a whole number is expected."},
                      MalformedCase{"OutOfRange",
                                    {"t", kGood2, "   11 40000 9999"},
                                    3,
                                    "Line 3: route ABC001 has the entry 40000, out of range."},
                      MalformedCase{"CountLargerThanEntries",
                                    {"t", kGood2, "   11   12", "Next title", kGood2, kGood3},
                                    4,
                                    "Line 4: route ABC001 has \"Next\" where a whole number is expected."},
                      MalformedCase{"FileEndsEarly",
                                    {"t", kGood2, "   11   12"},
                                    3,
                                    "Line 3: the file ends after 2 of the 3 entries of route ABC001."},
                      MalformedCase{"MoreEntriesThanCount",
                                    {"t", kGood2, "   11   12 9999   13"},
                                    3,
                                    "Line 3: route ABC001 has more entries than its count of 3."}),
    [](const ::testing::TestParamInfo<MalformedCase>& c) { return std::string(c.param.name); });

// Whatever the writer writes, the reader reads back to the same table.
TEST(RoutesFile, WhatIsWrittenReadsBack) {
    // 41 entries; five-character values such as -1005 fill their columns, so the written entries
    // run together with no space between them.
    std::vector<int16_t> crowded = {16, -1005, -9999, 2000, -1, 1000, -2000};
    crowded.resize(40, -1234);
    crowded.push_back(9999);
    RouteTable table;
    // 999999.9, -99999.9 and 9999999 fill the 8 columns; 0.05 and 0.4 test that the rounding
    // survives a round trip, since the check compares text.
    table.Routes = {MakeRoute("SKG032", 999999.9f, 9999999, crowded, "Second crossings"),
                    MakeRoute("AAA000", -99999.9f, -999999, {12, -1005, 9999}),
                    MakeRoute("ZZZ999", 0.05f, 0.4f, {11, 12, 9999})};
    const std::string text = RoutesFileText(table);
    EXPECT_NE(text.find("   16-1005-9999 2000   -1 1000-2000-1234"), std::string::npos);
    const auto parsed = ParseRoutesLines(SplitLines(text));
    ASSERT_TRUE(parsed.ok()) << parsed.problem().text;
    ASSERT_EQ(parsed.value().size(), 3u);
    // Index 1 is SKG032 because writing orders AAA000, SKG032, ZZZ999.
    EXPECT_EQ(parsed.value()[1].Pts, crowded);  // written in number order
    RouteTable back;
    back.Routes = parsed.value();
    EXPECT_EQ(RoutesFileText(back), text);
}

TEST(RoutesFile, NumberLineFieldsWiderThanTheirColumnsAreRefused) {
    const std::string entries = "   11   12 9999";
    struct Case {
        std::string numberLine;
        std::string what;
    } cases[] = {
        {"ABC001,99999999 miles,     10. feet,   3 points",
         "Line 2: route ABC001 has 100000000 miles, more than the 8 columns of the file hold."},
        {"ABC001,     1.0 miles,99999999 feet,   3 points",
         "Line 2: route ABC001 has 100000000 feet of climbing, more than the 8 columns of the file hold."},
    };
    // 99999999 has no exact float form; the nearest float is 100000000, and that is the value each
    // message reports.
    for (const Case& c : cases) {
        const auto parsed = ParseRoutesLines({"t", c.numberLine, entries});
        ASSERT_FALSE(parsed.ok()) << c.numberLine;
        EXPECT_EQ(parsed.problem().text, c.what);
    }
    // The widest values the 8 columns hold are accepted.
    EXPECT_TRUE(ParseRoutesLines({"t", "ABC001,999999.9 miles,9999999. feet,   3 points", entries}).ok());
}

TEST(RoutesFile, MoreThan1500RoutesIsAProblem) {
    std::vector<std::string> lines;
    for (int i = 0; i < kMaxRoutes + 1; ++i) lines.insert(lines.end(), {kGood1, kGood2, kGood3});
    auto parsed = ParseRoutesLines(lines);
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.problem().text, "Line 4501: more than 1500 routes.");
    // Dropping the last route leaves exactly 1500, which is accepted.
    lines.resize(lines.size() - 3);
    parsed = ParseRoutesLines(lines);
    EXPECT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.value().size(), 1500u);
}

TEST(RoutesFile, EntriesSpreadAnyWayAreRead) {
    // Entries may sit after a blank line, end with a comma or stand one to a line.
    const auto parsed = ParseRoutesLines({"t", kGood2, "", "11,", "12", "9999"});
    ASSERT_TRUE(parsed.ok()) << parsed.problem().text;
    EXPECT_EQ(parsed.value()[0].Pts, (std::vector<int16_t>{11, 12, 9999}));
}

TEST(RoutesFile, LoadReportsTheFileAndLineAndKeepsTheTable) {
    TempDir dir;
    Session session;
    session.home = dir.str();
    session.settings.path = dir.str();
    session.routes.Routes = {MakeRoute("KEEP01", 1, 1, {11, 12, 9999})};
    // Lines end in CR LF, and a count of 0 points is below the allowed 1 to 320.
    dir.write("ROUTES3.LIB", "t\r\nABC001,     1.0 miles,     10. feet,   0 points\r\n");

    const Outcome loaded = LoadRoutesFile(session);

    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.problem().file, session.DataPath(kRoutesFileName));
    EXPECT_EQ(loaded.problem().line, 2);
    // rfind from position 0 tests a prefix: the open-file message comes first, then the parse
    // problem.
    EXPECT_EQ(
        loaded.problem().text.rfind("Cannot find/open ROUTES3.LIB file.\nLine 2: route ABC001 gives 0", 0),
        0u)
        << loaded.problem().text;
    // A failed load leaves the session's table as it was.
    EXPECT_EQ(session.routes.Route_Count(), 1);
}
