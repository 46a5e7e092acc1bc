// Ride log files: ride lines read, listed and written back; hand-edited nonsense.
#include "ridelog/ridelog_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/numtext.h"
#include "common/session.h"
#include "fake_platform.h"
#include "ridelog/ride_list.h"
#include "ridelog/ridelog_io.h"

namespace {

struct RideLineCase {
    const char* line;
    const char* pace;
    bool same;  // written back byte for byte
};

// Columns: date 1-6, bike 8, miles 9-14, feet 15-21, speed 22-26, description from 28.
const RideLineCase kRideLines[] = {
    {"070415 R  42.5  2300. 15.2 Hills", "MB ", true},
    {"070416 R   0.5     0.  4.0 errand", "   ", true},         // 4.0 mph: no class
    {"070417 R  30.0   300. 18.0 flat", " B-", true},           // p = 5.0
    {"070418 R  20.0     0. 15.0 river", " M ", true},          // p = 3.5
    {"070419 R  40.0  4000. 14.0 century climb", " B-", true},  // h = 100, p = 5.0
    {"070420 M  40.0  4000. 14.0 trail", " S-", true},          // mountain bike adds 1
    {"070421 R  10.0     0.  4.1 walk", "SL-", true},           // p = -1.95
    {"070422 R  10.0     0. 12.0 ", "LM-", true},               // p = 2.0, empty description
    {"070423 R  10.0     0. 13.0 x", "LM ", true},              // p = 2.5
    {"070424 R  10.0     0. 13.4 x", "LM+", true},              // p = 2.7
    {"070425 R  10.0   200. 16.0 h=20", "MB-", true},           // flat and middle pieces meet: p = 4
    {"070426 R  10.0     0. 22.2 fast", " S+", true},           // 7 <= p <= 7.666
    {"070427 R  10.0     0. 24.0 faster", " S+", true},         // p > 7.666
    {"070428 X 999.9 99999. 99.9 widest", " S+", true},
    {"070429 R   0.0   500. 12.0 hand-edited", "   ", true},      // no distance: no class
    {"", "   ", false},                                           // blank ride
    {"070501 R  12.0", "   ", false},                             // short: no speed, no description
    {"070502 R  ab.c  xyz. fast Hills", "   ", false},            // letters read as 0
    {"070503 R  12.5   600. 14.0 \xff\x01 binary", " M+", true},  // p = 3.7
};

TEST(RideLogLines, ReadListedAndWrittenBack) {
    for (const auto& c : kRideLines) {
        SCOPED_TRACE(c.line);
        const std::string line = c.line;
        const Ride ride = ReadRideLine(line);
        EXPECT_EQ(Pace_Code(ride), c.pace);
        const std::string written = RideFileLine(ride);
        if (c.same) {
            EXPECT_EQ(written, line);
        }
        // The list line is the file line with the three-character code before the description.
        EXPECT_EQ(Ride_Line(ride), written.substr(0, 27) + c.pace + " " + ride.Desc);
        EXPECT_EQ(RideFileLine(ReadRideLine(written)), written);
    }
}

// Every line the writer would not give back as it was is named when the log is read, with what would
// become of it; the lines it gives back byte for byte are not.
TEST(RideLogLines, LinesTheWriterWouldChangeAreNamed) {
    for (const auto& c : kRideLines) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ParseRideLogLines({"header", c.line}).notes.size(), c.same ? 0u : 1u);
    }
    const struct {
        const char* line;
        const char* what;
    } named[] = {
        {"070415 R1000.5  2300. 15.2 long day", "the distance \"1000.5\" would be written as 0.5"},
        {"070415 R  42.5123456. 15.2 x", "the climbing \"123456.\" would be written as 23456."},
        {"", "a blank line"},
        {"   ", "a blank line"},
        {"07041 R  42.5  2300. 15.2 short date", "a date of other than six characters"},
        {"0704151 R  42.5  2300. 15.2 long date", "a date of other than six characters"},
    };
    for (const auto& n : named) {
        SCOPED_TRACE(n.line);
        const RideLogParse parse = ParseRideLogLines({"header", "070415 R  42.5  2300. 15.2 Hills", n.line});
        ASSERT_EQ(parse.notes.size(), 1u);
        EXPECT_EQ(parse.notes[0].line, 3);
        EXPECT_NE(parse.notes[0].text.find(n.what), std::string::npos) << parse.notes[0].text;
    }
}

TEST(RideLogLines, FieldsOfTheWorkedExample) {
    const Ride r = ReadRideLine("070415 R  42.5  2300. 15.2 Hills");
    EXPECT_EQ(r.Date, "070415");
    EXPECT_EQ(r.Bike, "R");
    EXPECT_FLOAT_EQ(r.Miles, 42.5f);
    EXPECT_FLOAT_EQ(r.Feet, 2300);
    EXPECT_FLOAT_EQ(r.Speed, 15.2f);
    EXPECT_EQ(r.Desc, "Hills");
    const Ride blank = ReadRideLine("");
    EXPECT_EQ(blank.Date, "      ");
    EXPECT_EQ(blank.Bike, " ");
    EXPECT_EQ(blank.Desc, "");
}

TEST(RideLogLines, NumbersTooWideForTheirColumnsAreNamedNotWritten) {
    const RideLogParse parse = ParseRideLogLines(
        {"Ridelog File for Ann", "070415 R  42.5  2300. 15.2 ok", "070416 R 99999     0. 10.0 x"});
    ASSERT_EQ(parse.rides.size(), 2u);
    ASSERT_EQ(parse.notes.size(), 1u);
    EXPECT_EQ(parse.notes[0].line, 3);
    EXPECT_NE(parse.notes[0].text.find("distance"), std::string::npos);
    // The list keeps its columns with stars in the field.
    EXPECT_EQ(Ride_Line(parse.rides[1]).substr(8, 6), "******");
    Ride r;
    r.Speed = 100;  // "100.0" would lose its first digit on reading
    EXPECT_TRUE(RideWriteProblem(r));
    r.Speed = 99.9f;
    r.Feet = 100000;
    EXPECT_TRUE(RideWriteProblem(r));
}

TEST(RideLogFile, HandEditedNonsenseReadsWithoutHarm) {
    std::vector<std::string> lines{"header"};
    lines.push_back(std::string(100000, '7'));  // one long line
    lines.push_back(std::string("\0\0\0\x7f\x80 R", 8));
    for (int i = 0; i < kMaxRides; ++i) lines.push_back("070415 R  42.5  2300. 15.2 Hills");
    const RideLogParse parse = ParseRideLogLines(lines);
    EXPECT_TRUE(parse.full);
    EXPECT_EQ(parse.rides.size(), static_cast<size_t>(kMaxRides));
    EXPECT_EQ(parse.rides[0].Desc.size(), 100000u - 27);
    EXPECT_EQ(parse.notes.size(), 2u);  // the long line's 77777 miles, the binary line's shifted fields
    EXPECT_FALSE(ParseRideLogLines({"header only"}).full);
    EXPECT_TRUE(ParseRideLogLines({}).rides.empty());
}

TEST(RideLogFile, HeaderItemStopsAtTheCommaAndDropsQuotes) {
    EXPECT_EQ(HeaderItem("RideLog File for Smith, John"), "RideLog File for Smith");
    EXPECT_EQ(HeaderItem("\"RideLog File for Ann, B\""), "RideLog File for Ann, B");
    EXPECT_EQ(HeaderItem(""), "");
    EXPECT_EQ(RideLogFileName(12), "RIDELOG12.LIB");
    EXPECT_EQ(RideLogBackupName(1), "RIDELOG1.BAK");
}

}  // namespace
