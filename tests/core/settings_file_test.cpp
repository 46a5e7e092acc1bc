/*
 * Checks the settings file in both directions. IniFileText writes Settings as CR LF lines in a
 * fixed layout. ParseIniLines reads lines back into a Settings and reports how many entries it
 * recognised and the first faulty line. WriteIniFile puts the text in the session's home
 * directory. The tests pin the default layout, require that written text reads back to the same
 * text, cover reader edge cases one input at a time, and check that an unchanged file on disk is
 * left in place.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "common/session.h"
#include "common/textfile.h"
#include "fake_platform.h"

namespace {

// Splits text at each CR LF pair; a final CR LF ends the loop without adding an empty last
// element, so the count equals the lines written.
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
    // The defaults give 42 lines ending in End; indices 38 and 39 hold the example ride log and a
    // zero keyword count.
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

// Values that differ from the defaults are written, read back and written again; identical text
// shows that each value survives.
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
    s.Units = UnitSystem::Metric;
    const std::string text = IniFileText(s);

    Settings back;
    IniParse parse = ParseIniLines(linesOf(text), back);
    EXPECT_GE(parse.recognised, 21);
    EXPECT_EQ(IniFileText(back), text);
    EXPECT_NE(text.find("\r\nUnits= metric\r\n"), std::string::npos);
    // The extra ride log, keywords and Units line push the bike block down, so Bike_# sits at
    // index 44.
    EXPECT_EQ(linesOf(text)[44], "Bike_#     =  1");
    EXPECT_EQ(linesOf(text)[49], "Tire_diam  = 26.500");
    // Imperial, the default, writes no line: files of riders who never chose stay as they were.
    EXPECT_EQ(IniFileText(Settings{}).find("Units"), std::string::npos);
}

struct IniLineCase {
    std::vector<std::string> lines;
    std::function<void(const Settings&)> check;
    const char* what;
};

TEST(SettingsFile, ReaderEdgeCases) {
    // Numeric fields such as Database take only the value's last character, so 10 reads 0; keys
    // must match case exactly, while path values are upper-cased.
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
             // Keyword_Total is raised to the number of keyword lines, and the index in Keyword(7)
             // is ignored: a, b and c land in slots 1 to 3.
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
             // Bike number 14 is refused, so the following Bike_name goes to no bike.
             EXPECT_EQ(s.Bike_count, 0);
             for (const Bike& b : s.Bikes) EXPECT_NE(b.Bike_name, "Ghost");
         },
         "bike number out of range is not stored"},
        {{"Rider_weight= abc"},
         [](const Settings& s) { EXPECT_FLOAT_EQ(s.Rider_weight, 0); },
         "non-numeric is 0"},
        {{"Units= metric"}, [](const Settings& s) { EXPECT_EQ(s.Units, UnitSystem::Metric); }, "metric"},
        {{"Units = Metric "}, [](const Settings& s) { EXPECT_EQ(s.Units, UnitSystem::Metric); }, "any case"},
        {{"Units= furlongs"},
         [](const Settings& s) { EXPECT_EQ(s.Units, UnitSystem::Imperial); },
         "an unknown system reads as imperial"},
    };
    // Each case parses into fresh default Settings, so untouched fields keep defaults the checks
    // can rely on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Settings s;
        ParseIniLines(c.lines, s);
        c.check(s);
    }
}

// Reading only RideLog3 raises the count to 3, so slot 2 is written with an empty title between
// the default first log and Hills.
TEST(SettingsFile, RideLogGapIsWrittenWithEmptyTitle) {
    Settings s;
    ParseIniLines({"RideLog3 = Hills"}, s);
    auto lines = linesOf(IniFileText(s));
    EXPECT_EQ(lines[38], "RideLog1 = Example RideLog File");
    EXPECT_EQ(lines[39], "RideLog2 = ");
    EXPECT_EQ(lines[40], "RideLog3 = Hills");
}

// Every start rewrites the settings: a file that already holds them as written is left in place (no
// new file renamed over it), one that differs in any byte is replaced.
TEST(SettingsFile, WriteLeavesAFileThatAlreadyHoldsTheSettings) {
    TempDir dir;
    Session session;
    session.home = dir.str();
    // The inode shows whether the file was replaced: a new file renamed over the old one gets a
    // new inode, while a skipped write keeps it; 0 means the file is missing.
    const auto inode = [&]() -> ino_t {
        struct stat st {};
        return ::stat(dir.file(kIniFileName).c_str(), &st) == 0 ? st.st_ino : 0;
    };
    ASSERT_TRUE(WriteIniFile(session).ok());
    const ino_t first = inode();
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(WriteIniFile(session).ok());
    EXPECT_EQ(inode(), first) << "unchanged settings are not written again";
    // Appending one space makes the file differ by a byte, so the next write must restore exactly
    // the generated text.
    dir.write(kIniFileName, dir.read(kIniFileName) + " ");
    ASSERT_TRUE(WriteIniFile(session).ok());
    EXPECT_EQ(dir.read(kIniFileName), IniFileText(session.settings)) << "a file that differs is rewritten";
    session.settings.Character = 3;
    ASSERT_TRUE(WriteIniFile(session).ok());
    EXPECT_EQ(dir.read(kIniFileName), IniFileText(session.settings));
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
    // The keyword line goes before the last line, End, because the reader ignores anything after
    // End.
    withKeywords.insert(withKeywords.end() - 1, "Keyword(1) = hills");
    Settings b;
    EXPECT_EQ(ParseIniLines(withKeywords, b).recognised, 20);
}

TEST(SettingsFile, BikeWithoutGearsIsRefusedWithTheLine) {
    // An empty front or rear gear list is refused at the third input line, counted from 1; the
    // bike keeps its name, and its gear lists keep their nonempty defaults.
    for (const std::string line : {"Front_gears= ", "Rear_gears ="}) {
        Settings s;
        const IniParse parse = ParseIniLines({"Bike_#     = 1", "Bike_name  = Tourer", line}, s);
        ASSERT_FALSE(parse.firstFault.ok()) << line;
        EXPECT_EQ(parse.firstFault.problem().line, 3) << line;
        EXPECT_NE(parse.firstFault.problem().text.find("holds no gear"), std::string::npos)
            << parse.firstFault.problem().text;
        EXPECT_EQ(s.Bikes[1].Bike_name, "Tourer");
        EXPECT_FALSE(s.Bikes[1].Front_gears.empty());
        EXPECT_FALSE(s.Bikes[1].Rear_gears.empty());
    }
    Settings s;
    // Gear lists with values are accepted and kept as the written text.
    EXPECT_TRUE(
        ParseIniLines({"Bike_#     = 1", "Front_gears= 34", "Rear_gears = 11,28"}, s).firstFault.ok());
    EXPECT_EQ(s.Bikes[1].Front_gears, "34");
}

}  // namespace
