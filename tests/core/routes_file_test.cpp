#include "routes/routes_file.h"

#include <gtest/gtest.h>

#include "common/session.h"
#include "common/textfile.h"
#include "fake_platform.h"
#include "routes_fixture.h"

using routes_fixture::MakeRoute;

namespace {

const std::string kFixtures = std::string(RW_TEST_DATA) + "/routes/";

RouteTable tableFrom(const std::vector<std::string>& lines) {
    RoutesParse parsed = ParseRoutesLines(lines);
    EXPECT_FALSE(parsed.problem) << parsed.problem->what;
    RouteTable table;
    table.Routes = parsed.routes;
    return table;
}

}  // namespace

TEST(RoutesFile, HandEditedFileIsWrittenBackInOrderAndLayout) {
    const auto input = ReadTextLines(kFixtures + "ROUTES3.LIB");
    ASSERT_TRUE(input);
    const RouteTable table = tableFrom(*input);
    ASSERT_EQ(table.Route_Count(), 5);
    EXPECT_EQ(table.At(1).Number, "MST010");  // read upper-cased
    EXPECT_EQ(table.At(2).Title.size(), 80u);
    EXPECT_FLOAT_EQ(table.At(2).Feet, 4253);
    EXPECT_EQ(table.At(5).Pts, (std::vector<int16_t>{12, 11, -11, 1001, 13, 14, 15, 16, 17, 18, 19, 9999}));

    const auto golden = ReadWholeFile(kFixtures + "ROUTES3.golden");
    ASSERT_TRUE(golden);
    EXPECT_EQ(RoutesFileText(table), *golden);
    // Writing never reorders the table itself.
    EXPECT_EQ(table.At(1).Title.substr(0, 9), "Lake loop");
    // The golden file reads back to the same text.
    EXPECT_EQ(RoutesFileText(tableFrom(*ReadTextLines(kFixtures + "ROUTES3.golden"))), *golden);
}

TEST(RoutesFile, NumberLineAndEntryLines) {
    Route r = MakeRoute("STC041", 58.7f, 4253, std::vector<int16_t>(24, 11));
    EXPECT_EQ(RouteNumberLine(r), "STC041,    58.7 miles,   4253. feet,  24 points");
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += "   11";
    r.Pts.resize(16);
    EXPECT_EQ(RouteEntryLines(r), std::vector<std::string>{sixteen});  // no empty line after a full one
    r.Pts.push_back(-12);
    EXPECT_EQ(RouteEntryLines(r), (std::vector<std::string>{sixteen, "  -12"}));
}

TEST(RoutesFile, EmptyFileIsAnEmptyTable) {
    const RoutesParse parsed = ParseRoutesLines({});
    EXPECT_FALSE(parsed.problem);
    EXPECT_TRUE(parsed.routes.empty());
    EXPECT_FALSE(ParseRoutesLines({"", "  "}).problem);
}

struct MalformedCase {
    const char* name;
    std::vector<std::string> lines;
    int line;
    std::string what;
};

class RoutesFileMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(RoutesFileMalformed, NamesTheLine) {
    const RoutesParse parsed = ParseRoutesLines(GetParam().lines);
    ASSERT_TRUE(parsed.problem);
    EXPECT_EQ(parsed.problem->line, GetParam().line);
    EXPECT_EQ(parsed.problem->what, GetParam().what);
    EXPECT_TRUE(parsed.routes.empty());
}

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
    std::vector<int16_t> crowded = {16, -1005, -9999, 2000, -1, 1000, -2000};
    crowded.resize(40, -1234);
    crowded.push_back(9999);
    RouteTable table;
    table.Routes = {MakeRoute("SKG032", 999999.9f, 9999999, crowded, "Second crossings"),
                    MakeRoute("AAA000", -99999.9f, -999999, {12, -1005, 9999}),
                    MakeRoute("ZZZ999", 0.05f, 0.4f, {11, 12, 9999})};
    const std::string text = RoutesFileText(table);
    EXPECT_NE(text.find("   16-1005-9999 2000   -1 1000-2000-1234"), std::string::npos);
    const RoutesParse parsed = ParseRoutesLines(SplitLines(text));
    ASSERT_FALSE(parsed.problem) << parsed.problem->what;
    ASSERT_EQ(parsed.routes.size(), 3u);
    EXPECT_EQ(parsed.routes[1].Pts, crowded);  // written in number order
    RouteTable back;
    back.Routes = parsed.routes;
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
    for (const Case& c : cases) {
        const RoutesParse parsed = ParseRoutesLines({"t", c.numberLine, entries});
        ASSERT_TRUE(parsed.problem) << c.numberLine;
        EXPECT_EQ(parsed.problem->what, c.what);
    }
    EXPECT_FALSE(ParseRoutesLines({"t", "ABC001,999999.9 miles,9999999. feet,   3 points", entries}).problem);
}

TEST(RoutesFile, MoreThan1500RoutesIsAProblem) {
    std::vector<std::string> lines;
    for (int i = 0; i < kMaxRoutes + 1; ++i) lines.insert(lines.end(), {kGood1, kGood2, kGood3});
    RoutesParse parsed = ParseRoutesLines(lines);
    ASSERT_TRUE(parsed.problem);
    EXPECT_EQ(parsed.problem->what, "Line 4501: more than 1500 routes.");
    lines.resize(lines.size() - 3);
    parsed = ParseRoutesLines(lines);
    EXPECT_FALSE(parsed.problem);
    EXPECT_EQ(parsed.routes.size(), 1500u);
}

TEST(RoutesFile, EntriesSpreadAnyWayAreRead) {
    const auto parsed = ParseRoutesLines({"t", kGood2, "", "11,", "12", "9999"});
    ASSERT_FALSE(parsed.problem) << parsed.problem->what;
    EXPECT_EQ(parsed.routes[0].Pts, (std::vector<int16_t>{11, 12, 9999}));
}

// --- Read_Routes_file and Write_Routes_file with the dialogs ---------------------------------------

namespace {

class RoutesFileIo : public ::testing::Test {
  protected:
    void SetUp() override {
        session.home = dir.str();
        session.settings.path = dir.str();
        session.settings.Lpath = dir.str();
    }
    TempDir dir;
    FakePlatform fake;
    Session session;
};

const std::string kMissingBox =
    "Cannot find/open ROUTES3.LIB file.\n"
    "in Directory: DIR\n"
    "If directory is incorrect, then edit RWv30.INI\n"
    "and change the 'Path$' variable.   \n"
    "Put the ROUTES3.LIB file into this directory.\n"
    "If ROUTES3.LIB does not exist, one will be created.\n"
    "YES to exit Routewright, NO to continue.";

std::string boxFor(const std::string& dir, const std::string& extra = "") {
    std::string text = kMissingBox;
    text.replace(text.find("DIR"), 3, dir);
    if (!extra.empty()) text.insert(text.find('\n') + 1, extra + "\n");
    return text;
}

}  // namespace

TEST_F(RoutesFileIo, MissingFileAsksAndYesEndsTheProgram) {
    fake.dialogs.answers = {MsgAnswer::Yes};
    EXPECT_EQ(Read_Routes_file(session, fake.platform), RoutesReadOutcome::EndProgram);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const auto& m = fake.dialogs.messages[0];
    EXPECT_EQ(m.text, boxFor(dir.str()));
    EXPECT_EQ(m.buttons, MsgButtons::YesNo);
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.title, "Routewright Program");
}

std::string keepLine(const std::string& name) {
    return "The unread ROUTES3.LIB will be kept as " + name + " before routes are written.\n";
}

std::string withKeepLine(std::string box, const std::string& name) {
    box.insert(box.rfind('\n') + 1, keepLine(name));
    return box;
}

TEST_F(RoutesFileIo, MalformedFileNamesTheLineAndIsKeptBeforeTheNextWrite) {
    session.routes.Routes = {MakeRoute("KEEP01", 1, 1, {11, 12, 9999})};
    const std::string bad = "t\r\nABC001,     1.0 miles,     10. feet,   3 points\r\n   11  x12 9999\r\n";
    dir.write("ROUTES3.LIB", bad);
    dir.write("ROUTES3.BAK", "last good copy\r\n");
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_EQ(Read_Routes_file(session, fake.platform), RoutesReadOutcome::Continue);
    EXPECT_EQ(
        fake.dialogs.messages.at(0).text,
        withKeepLine(boxFor(dir.str(), "Line 3: route ABC001 has \"x12\" where a whole number is expected."),
                     "ROUTES3.UNREAD"));
    ASSERT_EQ(session.routes.Route_Count(), 1);
    EXPECT_EQ(session.routes.At(1).Number, "KEEP01");

    // The first write moves the unread file aside; the older backup is left as it was.
    fake.dialogs.answers = {MsgAnswer::Yes};
    ASSERT_TRUE(Write_Routes_file(session, fake.platform));
    EXPECT_EQ(dir.read("ROUTES3.UNREAD"), bad);
    EXPECT_EQ(dir.read("ROUTES3.BAK"), "last good copy\r\n");
    EXPECT_EQ(dir.read("ROUTES3.LIB"), RoutesFileText(session.routes));
    // Later writes go on as usual.
    fake.dialogs.answers = {MsgAnswer::Yes};
    ASSERT_TRUE(Write_Routes_file(session, fake.platform));
    EXPECT_EQ(dir.read("ROUTES3.BAK"), RoutesFileText(session.routes));
}

TEST_F(RoutesFileIo, FileThatCannotBeOpenedIsNeitherReadNorOverwritten) {
    // A folder stands in for a file that exists but cannot be read (permissions do not stop root).
    std::filesystem::create_directory(dir.file("ROUTES3.LIB"));
    dir.write("ROUTES3.UNREAD", "kept before\r\n");
    session.routes.Routes = {MakeRoute("NEW001", 1, 1, {11, 12, 9999})};
    fake.dialogs.answers = {MsgAnswer::No};
    Read_Routes_file(session, fake.platform);
    EXPECT_EQ(fake.dialogs.messages.at(0).text,
              withKeepLine(boxFor(dir.str(), "ROUTES3.LIB is a folder, not a file."), "ROUTES3.UNREAD2"));
    fake.dialogs.answers = {MsgAnswer::No};
    ASSERT_TRUE(Write_Routes_file(session, fake.platform));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("ROUTES3.UNREAD2")));
    EXPECT_EQ(dir.read("ROUTES3.UNREAD"), "kept before\r\n");
    EXPECT_EQ(dir.read("ROUTES3.LIB"), RoutesFileText(session.routes));
}

TEST_F(RoutesFileIo, ReloadIsConfirmed) {
    dir.copyIn(kFixtures + "ROUTES3.LIB", "ROUTES3.LIB");
    EXPECT_EQ(Read_Routes_file(session, fake.platform, true), RoutesReadOutcome::Continue);
    EXPECT_EQ(session.routes.Route_Count(), 5);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Finished Reloading Routes file.");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(fake.dialogs.messages[0].title, "Routewright");
}

TEST_F(RoutesFileIo, StartUpReadIsSilentAndAFailedReloadKeepsTheTable) {
    dir.copyIn(kFixtures + "ROUTES3.LIB", "routes3.lib");  // found whatever the letter case
    EXPECT_EQ(Read_Routes_file(session, fake.platform), RoutesReadOutcome::Continue);
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(session.routes.Route_Count(), 5);

    std::filesystem::remove(dir.file("routes3.lib"));
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_EQ(Read_Routes_file(session, fake.platform, true), RoutesReadOutcome::Continue);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);  // the failure, and no confirmation
    EXPECT_EQ(session.routes.Route_Count(), 5);
}

TEST_F(RoutesFileIo, WriteAnswers) {
    const std::string question =
        "Writing new ROUTES3.LIB file -\nYes = make *.BAK and new *.LIB file\nNo  = make new *.LIB file "
        "only\nCancel = do not write new file";
    session.routes.Routes = {MakeRoute("ABC001", 1, 10, {11, 12, 9999}, "New")};
    const std::string newText = RoutesFileText(session.routes);

    // Cancel: nothing written, still changed.
    session.Routes_Changed = 1;
    dir.write("ROUTES3.LIB", "old contents\r\n");
    fake.dialogs.answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(Write_Routes_file(session, fake.platform));
    EXPECT_EQ(fake.dialogs.messages.at(0).text, question);
    EXPECT_EQ(fake.dialogs.messages.at(0).buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(fake.dialogs.messages.at(0).icon, MsgIcon::Question);
    EXPECT_EQ(dir.read("ROUTES3.LIB"), "old contents\r\n");
    EXPECT_EQ(session.Routes_Changed, 1);

    // No: the new file only.
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_TRUE(Write_Routes_file(session, fake.platform));
    EXPECT_EQ(dir.read("ROUTES3.LIB"), newText);
    EXPECT_FALSE(FileExists(dir.file("ROUTES3.BAK")));
    EXPECT_EQ(session.Routes_Changed, 0);

    // Yes: the old file survives as the backup.
    session.Routes_Changed = 1;
    dir.write("ROUTES3.LIB", "previous\r\n");
    fake.dialogs.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(Write_Routes_file(session, fake.platform));
    EXPECT_EQ(dir.read("ROUTES3.BAK"), "previous\r\n");
    EXPECT_EQ(dir.read("ROUTES3.LIB"), newText);
    EXPECT_EQ(session.Routes_Changed, 0);
}

TEST_F(RoutesFileIo, WriteFailuresGoToTheErrorReporterAndKeepTheFlag) {
    session.routes.Routes = {MakeRoute("ABC001", 1, 10, {11, 12, 9999})};
    session.Routes_Changed = 1;
    // Yes with no file to keep as backup.
    fake.dialogs.answers = {MsgAnswer::Yes};
    EXPECT_FALSE(Write_Routes_file(session, fake.platform));
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[1].text,
              "Fatal Error # 53\rFile not found\rExiting Subroutine <Write_Routes_file>\rYou might consider "
              "saving your file.");
    EXPECT_FALSE(FileExists(dir.file("ROUTES3.LIB")));
    EXPECT_EQ(session.Routes_Changed, 1);

    // A data directory that does not exist: the box keeps the system's reason.
    session.settings.path = dir.str() + "missing/";
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_FALSE(Write_Routes_file(session, fake.platform));
    EXPECT_EQ(fake.dialogs.messages.back().text,
              "Fatal Error # 75\rPath/File access error: No such file or directory\rExiting Subroutine "
              "<Write_Routes_file>\rYou might consider saving your file.");
    EXPECT_EQ(session.Routes_Changed, 1);
}

TEST_F(RoutesFileIo, RouteTheFileCouldNotHoldIsNotWritten) {
    session.routes.Routes = {MakeRoute("ABC001", 1, 10, {11, 12, 9999}),
                             MakeRoute("WIDE01", 1000000.0f, 10, {11, 12, 9999})};
    session.Routes_Changed = 1;
    dir.write("ROUTES3.LIB", "previous\r\n");
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_FALSE(Write_Routes_file(session, fake.platform));
    EXPECT_NE(fake.dialogs.messages.back().text.find(
                  "Route WIDE01 has 1000000 miles, more than the 8 columns of the file hold."),
              std::string::npos);
    EXPECT_EQ(dir.read("ROUTES3.LIB"), "previous\r\n");
    EXPECT_EQ(session.Routes_Changed, 1);
}
