#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/session.h"
#include "common/textfile.h"
#include "fake_platform.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find("\r\n", start);
        out.push_back(text.substr(start, nl - start));
        start = nl + 2;
    }
    return out;
}

TEST(SettingsFile, DefaultsWriteTheExactLayout) {
    Settings s;
    const std::string text = IniFileText(s);
    auto lines = linesOf(text);
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[0], "' Initialization file for Routewright Program, version 3.0");
    EXPECT_EQ(lines[18], "path$      = ./");
    EXPECT_EQ(lines[19], "Lpath$     = ./LISTINGS/");
    EXPECT_EQ(lines[22], "Background_Picture = ./BACKGRD.BMP");
    EXPECT_EQ(lines[20], "Database   = 0");
    EXPECT_EQ(lines[25], "Size1S     = 7.5");
    EXPECT_EQ(lines[27], "Size1L     = 12.75");
    EXPECT_EQ(lines[31], "Character  = 1");
    EXPECT_EQ(lines[33], "Font3_size = 12");
    EXPECT_EQ(lines[34], "P_bold     =-1");
    EXPECT_EQ(lines[35], "Line_max   = 57");
    EXPECT_EQ(lines[36], "Rider_weight= 150");
    EXPECT_EQ(lines[37], "Rider_power = 100");
    EXPECT_EQ(lines[38], "RideLog1 = Example RideLog File");
    EXPECT_EQ(lines[39], "Keyword_Total = 0");
    EXPECT_EQ(lines[40], "' ");
    EXPECT_EQ(lines[41], "End");
    EXPECT_EQ(text.substr(text.size() - 5), "End\r\n");
}

TEST(SettingsFile, RoundTripKeepsEveryValue) {
    Settings s;
    s.path = "/HOME/RIDER/";
    s.Lpath = "/HOME/RIDER/LISTINGS/";
    s.Background_Picture = "/HOME/RIDER/BACKGRD.BMP";
    s.Character = 3;
    s.P_bold = 0;
    s.Rider_weight = 172;
    s.RideLog_count = 2;
    s.RideLog[2] = "Pat's rides";
    s.Keyword_Total = 2;
    s.Keyword[1] = "club";
    s.Keyword[2] = "rain";
    s.Bike_count = 1;
    s.Bikes[1].Bike_name = "Steel tourer";
    s.Bikes[1].Tire_diam = 26.5f;
    const std::string text = IniFileText(s);

    Settings back;
    IniParse parse = ParseIniLines(linesOf(text), back);
    EXPECT_GE(parse.recognised, 21);
    EXPECT_EQ(IniFileText(back), text);
    EXPECT_EQ(linesOf(text)[43], "Bike_#     =  1");
    EXPECT_EQ(linesOf(text)[48], "Tire_diam  = 26.500");
}

struct IniLineCase {
    std::vector<std::string> lines;
    std::function<void(const Settings&)> check;
    const char* what;
};

TEST(SettingsFile, ReaderEdgeCases) {
    const std::vector<IniLineCase> cases = {
        {{"Database =   1"},
         [](const Settings& s) { EXPECT_EQ(s.Database, 1); },
         "only last character counts"},
        {{"Database = 10"}, [](const Settings& s) { EXPECT_EQ(s.Database, 0); }, "10 reads 0"},
        {{"P_bold     =-1"}, [](const Settings& s) { EXPECT_EQ(s.P_bold, -1); }, "minus right after ="},
        {{"P_bold     = 0"}, [](const Settings& s) { EXPECT_EQ(s.P_bold, 0); }, "blank and 0"},
        {{"RideLog3 = Hills"},
         [](const Settings& s) {
             EXPECT_EQ(s.RideLog[3], "Hills");
             EXPECT_EQ(s.RideLog_count, 3);
         },
         "ride log 3 raises the count"},
        {{"RideLog12 = Twelve"},
         [](const Settings& s) { EXPECT_EQ(s.RideLog[2], "Twelve"); },
         "one character"},
        {{"Keyword_Total = 0", "Keyword(7) = a", "Keyword(1) = b", "Keyword(9) = c"},
         [](const Settings& s) {
             EXPECT_EQ(s.Keyword_Total, 3);
             EXPECT_EQ(s.Keyword[1], "a");
             EXPECT_EQ(s.Keyword[3], "c");
         },
         "keywords in file order"},
        {{"End", "Character  = 3"},
         [](const Settings& s) { EXPECT_EQ(s.Character, 1); },
         "nothing after End"},
        {{"PATH$      = /X/"}, [](const Settings& s) { EXPECT_EQ(s.path, "./"); }, "case-sensitive keys"},
        {{"path$      = /home/rider/"},
         [](const Settings& s) { EXPECT_EQ(s.path, "/HOME/RIDER/"); },
         "upper-cased"},
        {{"Character  = 2.5"}, [](const Settings& s) { EXPECT_EQ(s.Character, 2); }, "halves to even"},
        {{"Size1S 9"}, [](const Settings& s) { EXPECT_FLOAT_EQ(s.Size1S, 7.5f); }, "no = keeps the default"},
        {{"Bike_# = 14", "Bike_name = Ghost"},
         [](const Settings& s) {
             EXPECT_EQ(s.Bike_count, 0);
             for (const Bike& b : s.Bikes) EXPECT_NE(b.Bike_name, "Ghost");
         },
         "bike number out of range is not stored"},
        {{"Rider_weight= abc"},
         [](const Settings& s) { EXPECT_FLOAT_EQ(s.Rider_weight, 0); },
         "non-numeric is 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Settings s;
        ParseIniLines(c.lines, s);
        c.check(s);
    }
}

TEST(SettingsFile, RideLogGapIsWrittenWithEmptyTitle) {
    Settings s;
    ParseIniLines({"RideLog3 = Hills"}, s);
    auto lines = linesOf(IniFileText(s));
    EXPECT_EQ(lines[38], "RideLog1 = Example RideLog File");
    EXPECT_EQ(lines[39], "RideLog2 = ");
    EXPECT_EQ(lines[40], "RideLog3 = Hills");
}

// Up-to-date judgement: twenty plain keys, the example ride log and the keyword entry count.
TEST(SettingsFile, RecognisedEntryCount) {
    auto full = linesOf(IniFileText(Settings{}));
    Settings s;
    EXPECT_EQ(ParseIniLines(full, s).recognised, 22);

    auto without = [&](std::vector<std::string> lines, std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            lines.erase(std::remove_if(lines.begin(), lines.end(),
                                       [&](const std::string& l) { return l.rfind(key, 0) == 0; }),
                        lines.end());
        return lines;
    };
    // Two plain keys and the keyword line missing: 18 + 1 (ride log) = 19, out of date.
    auto lacking = without(full, {"Size1S", "Size2S", "Keyword_Total", "RideLog1"});
    Settings a;
    EXPECT_EQ(ParseIniLines(lacking, a).recognised, 18);
    // One plain key missing, keyword lines present: 19 + 1 is accepted.
    auto withKeywords = without(full, {"Size1S", "Keyword_Total", "RideLog1"});
    withKeywords.insert(withKeywords.end() - 1, "Keyword(1) = hills");
    Settings b;
    EXPECT_EQ(ParseIniLines(withKeywords, b).recognised, 20);
}

TEST(SettingsFile, MissingFileCreatesDefaultsAndEndsAfterOk) {
    TempDir dir;
    FakePlatform fp;
    Session session;
    session.home = dir.str();
    EXPECT_EQ(Read_INI_file(session, fp.platform), IniOutcome::EndProgram);
    ASSERT_EQ(fp.dialogs.messages.size(), 1u);
    const auto& m = fp.dialogs.messages[0];
    EXPECT_EQ(m.text,
              "Cannot find/open RWv30.INI file.\nCreating new one with built-in defaults.\n"
              "Edit this file, then re-run RWv30.EXE.");
    EXPECT_EQ(m.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.title, "Routewright Program");
    EXPECT_EQ(dir.read("RWv30.INI"), IniFileText(session.settings));
    ASSERT_EQ(fp.editor.opened.size(), 1u);
    EXPECT_EQ(fp.editor.opened[0], dir.file("RWv30.INI"));
}

TEST(SettingsFile, CancelEndsWithoutWriting) {
    TempDir dir;
    FakePlatform fp;
    fp.dialogs.answers = {MsgAnswer::Cancel};
    Session session;
    session.home = dir.str();
    EXPECT_EQ(Read_INI_file(session, fp.platform), IniOutcome::EndProgram);
    EXPECT_FALSE(FileExists(dir.file("RWv30.INI")));
    EXPECT_TRUE(fp.editor.opened.empty());
}

TEST(SettingsFile, OutOfDateFileIsRewrittenKeepingWhatWasRead) {
    TempDir dir;
    dir.write("RWv30.INI", "Character  = 3\r\nRider_weight= 180\r\nEnd\r\n");
    FakePlatform fp;
    Session session;
    session.home = dir.str();
    EXPECT_EQ(Read_INI_file(session, fp.platform), IniOutcome::EndProgram);
    ASSERT_EQ(fp.dialogs.messages.size(), 1u);
    EXPECT_EQ(fp.dialogs.messages[0].text,
              "The RWv30.INI file needs updating.\nCreating a new one with built-in defaults.\n"
              "Edit this file, then re-run RW.EXE.");
    const std::string written = dir.read("RWv30.INI");
    EXPECT_NE(written.find("Character  = 3\r\n"), std::string::npos);
    EXPECT_NE(written.find("Rider_weight= 180\r\n"), std::string::npos);
}

TEST(SettingsFile, ValuesBeyondTheirRangeAreRefusedWithTheLine) {
    const std::string big = "9999999999999999999";
    const struct {
        std::string line;
        std::string what;
    } cases[] = {
        {"Character  = 70000", "Character = 70000 is outside -32768..32767."},
        {"P_bold     =" + big, "P_bold = " + big + " is outside -32768..32767."},
        {"Line_max   = -40000", "Line_max = -40000 is outside -32768..32767."},
        {"Keyword_Total = 1" + big, "Keyword_Total = 1" + big + " is outside -32768..32767."},
        {"Size1S     = 1" + std::string(40, '0'),
         "Size1S = 1" + std::string(40, '0') + " is too large a number."},
        {"Rider_weight= 1000", "Rider_weight = 1000 does not fit the 3 columns it is written in."},
        {"Rider_power =-100", "Rider_power = -100 does not fit the 3 columns it is written in."},
    };
    for (const auto& c : cases) {
        Settings s;
        const IniParse parse = ParseIniLines({"' comment", c.line}, s);
        ASSERT_TRUE(parse.problem) << c.line;
        EXPECT_EQ(parse.problem->line, 2);
        EXPECT_EQ(parse.problem->what, c.what);
        EXPECT_EQ(IniFileText(s), IniFileText(Settings{})) << "nothing out of range is stored";
    }
    // Negative numbers are written right after "=" and read back with their sign.
    Settings negative;
    negative.Line_max = -1;
    negative.Size1S = -7.5f;
    negative.Rider_weight = -99;
    Settings back;
    EXPECT_FALSE(ParseIniLines(linesOf(IniFileText(negative)), back).problem);
    EXPECT_EQ(IniFileText(back), IniFileText(negative));

    Settings edge;
    EXPECT_FALSE(ParseIniLines({"Character  = 32767", "P_bold     =-32768"}, edge).problem);
    EXPECT_EQ(edge.P_bold, -32768);

    // At start-up the box names the line, and the file is rewritten without the bad value.
    TempDir dir;
    std::string text = IniFileText(Settings{});
    text.replace(text.rfind("Character  = 1"), 14, "Character  = 70000");
    dir.write("RWv30.INI", text);
    FakePlatform fp;
    Session session;
    session.home = dir.str();
    EXPECT_EQ(Read_INI_file(session, fp.platform), IniOutcome::EndProgram);
    EXPECT_EQ(fp.dialogs.messages.at(0).text,
              "The RWv30.INI file needs updating.\nLine 32: Character = 70000 is outside -32768..32767.\n"
              "Creating a new one with built-in defaults.\nEdit this file, then re-run RW.EXE.");
    EXPECT_EQ(dir.read("RWv30.INI"), IniFileText(Settings{}));
}

// A bike with an empty gear list is refused where it is read, with its line, instead of stopping the
// calculator later when the bike is chosen; the bike keeps the lists it had.
TEST(SettingsFile, BikeWithoutGearsIsRefusedWithTheLine) {
    for (const std::string line : {"Front_gears= ", "Rear_gears ="}) {
        Settings s;
        const IniParse parse = ParseIniLines({"Bike_#     = 1", "Bike_name  = Tourer", line}, s);
        ASSERT_TRUE(parse.problem) << line;
        EXPECT_EQ(parse.problem->line, 3) << line;
        EXPECT_NE(parse.problem->what.find("holds no gear"), std::string::npos) << parse.problem->what;
        EXPECT_EQ(s.Bikes[1].Bike_name, "Tourer");
        EXPECT_FALSE(s.Bikes[1].Front_gears.empty());
        EXPECT_FALSE(s.Bikes[1].Rear_gears.empty());
    }
    Settings s;
    EXPECT_FALSE(ParseIniLines({"Bike_#     = 1", "Front_gears= 34", "Rear_gears = 11,28"}, s).problem);
    EXPECT_EQ(s.Bikes[1].Front_gears, "34");
}

TEST(SettingsFile, UpToDateFileIsReadAndProgramGoesOn) {
    TempDir dir;
    Settings stored;
    stored.Character = 2;
    dir.write("RWv30.INI", IniFileText(stored));
    FakePlatform fp;
    Session session;
    session.home = dir.str();
    EXPECT_EQ(Read_INI_file(session, fp.platform), IniOutcome::Continue);
    EXPECT_TRUE(fp.dialogs.messages.empty());
    EXPECT_EQ(session.settings.Character, 2);
}

TEST(SettingsFile, LfOnlyFileIsReadToo) {
    TempDir dir;
    std::string text = IniFileText(Settings{});
    std::string lf;
    for (char c : text)
        if (c != '\r') lf += c;
    dir.write("RWv30.INI", lf);
    FakePlatform fp;
    Session session;
    session.home = dir.str();
    EXPECT_EQ(Read_INI_file(session, fp.platform), IniOutcome::Continue);
}

TEST(SettingsFile, WriteFailureGoesToTheErrorReporter) {
    FakePlatform fp;
    Session session;
    session.home = "/nonexistent-dir-for-test/";
    EXPECT_FALSE(Write_INI_file(session, fp.platform));
    ASSERT_EQ(fp.dialogs.messages.size(), 1u);
    EXPECT_NE(fp.dialogs.messages[0].text.find("Exiting Subroutine <Write_INI_file>"), std::string::npos);
}

}  // namespace
