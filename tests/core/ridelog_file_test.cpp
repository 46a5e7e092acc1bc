// Ride log files: ride lines read, listed and written back; hand-edited nonsense; reading and writing
// the file with the rider's answers.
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
        EXPECT_NE(parse.notes[0].what.find(n.what), std::string::npos) << parse.notes[0].what;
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
    EXPECT_NE(parse.notes[0].what.find("distance"), std::string::npos);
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

class RideLogFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        s.home = dir.str();
        s.settings.RideLog[1] = "Ann";
        s.ridelog.RideLog_current = 1;
    }
    TempDir dir;
    Session s;
    FakePlatform fake;
};

TEST_F(RideLogFiles, ReadThenWriteWithBackup) {
    const std::string text =
        "RideLog File for Ann\r\n070415 R  42.5  2300. 15.2 Hills\r\n070416 M  10.0   900.  8.5 trail\r\n";
    dir.write("RIDELOG1.LIB", text);
    EXPECT_EQ(Read_RideLog(s, fake.platform), RideLogReadOutcome::Continue);
    ASSERT_EQ(s.ridelog.Ride_Count(), 2);
    EXPECT_TRUE(fake.dialogs.messages.empty());
    s.ridelog.RideLog_changed = 1;
    fake.dialogs.answers = {MsgAnswer::Yes};
    EXPECT_EQ(Write_RideLog(s, fake.platform), RideLogWriteOutcome::Written);
    EXPECT_EQ(dir.read("RIDELOG1.BAK"), text);
    EXPECT_EQ(dir.read("RIDELOG1.LIB"), "Ridelog File for Ann" + text.substr(20));
    EXPECT_EQ(s.ridelog.RideLog_changed, 0);
    fake.dialogs.answers = {MsgAnswer::Cancel};
    s.ridelog.RideLog_changed = 1;
    EXPECT_EQ(Write_RideLog(s, fake.platform), RideLogWriteOutcome::Cancelled);
    EXPECT_EQ(s.ridelog.RideLog_changed, 1);
}

TEST_F(RideLogFiles, FullFileIsCutAt4000WithItsMessage) {
    std::string text = "header\r\n";
    for (int i = 0; i <= kMaxRides; ++i) text += "070415 R  42.5  2300. 15.2 Hills\r\n";
    dir.write("RIDELOG1.LIB", text);
    Read_RideLog(s, fake.platform);
    EXPECT_EQ(s.ridelog.Ride_Count(), kMaxRides);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text,
              "RIDELOG.LIB file is full.\nMaximum number of rides has been reached. 4000\n"
              "The parameter, RLparm, needs to be increased.");
    EXPECT_FALSE(RoomForRide(s, fake.platform));
    EXPECT_NE(fake.dialogs.messages.back().text.find("This ride is not saved."), std::string::npos);
}

// The rider may leave a log whose lines the writer would change, to mend the file first.
TEST_F(RideLogFiles, NamedLinesLetTheRiderLeaveTheLog) {
    dir.write("RIDELOG1.LIB",
              "h\r\n070415 R  42.5  2300. 15.2 Hills\r\n\r\n07041 R  42.5  2300. 15.2 short\r\n");
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_EQ(Read_RideLog(s, fake.platform), RideLogReadOutcome::Leave);
    EXPECT_TRUE(s.ridelog.Rides.empty());
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MsgButtons::YesNo);
    for (const char* line : {"line 3: a blank line", "line 4: fields out of their columns"})
        EXPECT_NE(fake.dialogs.messages[0].text.find(line), std::string::npos) << line;
    fake.dialogs.answers = {MsgAnswer::Yes};
    EXPECT_EQ(Read_RideLog(s, fake.platform), RideLogReadOutcome::Continue);
    EXPECT_EQ(s.ridelog.Ride_Count(), 3);
}

TEST_F(RideLogFiles, FailedWritesKeepTheTableAndTheChangeFlag) {
    dir.write("RIDELOG1.LIB", "h\r\n070416 R 99999     0. 10.0 x\r\n");
    Read_RideLog(s, fake.platform);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_NE(fake.dialogs.messages[0].text.find("line 2: the distance 99999"), std::string::npos);
    s.ridelog.RideLog_changed = 1;
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_EQ(Write_RideLog(s, fake.platform), RideLogWriteOutcome::Failed);
    EXPECT_NE(fake.dialogs.messages.back().text.find("ride 1: the distance"), std::string::npos);
    EXPECT_EQ(s.ridelog.RideLog_changed, 1);
    EXPECT_EQ(s.ridelog.Ride_Count(), 1);

    // Nothing to back up: Yes fails before the file is touched.
    s.ridelog.RideLog_current = 2;
    s.ridelog.Rides = {ReadRideLine("070415 R  42.5  2300. 15.2 Hills")};
    fake.dialogs.answers = {MsgAnswer::Yes};
    EXPECT_EQ(Write_RideLog(s, fake.platform), RideLogWriteOutcome::Failed);
    EXPECT_FALSE(std::filesystem::exists(dir.file("RIDELOG2.LIB")));
}

TEST_F(RideLogFiles, AFileThatCannotBeReadIsNeverWrittenOver) {
    std::filesystem::create_directory(dir.file("RIDELOG1.LIB"));
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_EQ(Read_RideLog(s, fake.platform), RideLogReadOutcome::Continue);
    EXPECT_NE(fake.dialogs.messages[0].text.find("is a folder"), std::string::npos);
    s.ridelog.Rides.push_back(ReadRideLine("070415 R  42.5  2300. 15.2 Hills"));
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_EQ(Write_RideLog(s, fake.platform), RideLogWriteOutcome::Failed);
    // A missing file is no reason to stop: the log starts empty and is created by the write.
    std::filesystem::remove(dir.file("RIDELOG1.LIB"));
    fake.dialogs.answers = {MsgAnswer::No, MsgAnswer::No};
    Read_RideLog(s, fake.platform);
    s.ridelog.Rides.push_back(ReadRideLine("070415 R  42.5  2300. 15.2 Hills"));
    EXPECT_EQ(Write_RideLog(s, fake.platform), RideLogWriteOutcome::Written);
    EXPECT_EQ(dir.read("RIDELOG1.LIB"), "Ridelog File for Ann\r\n070415 R  42.5  2300. 15.2 Hills\r\n");
}

TEST_F(RideLogFiles, StartingLogs) {
    s.settings.RideLog_count = 1;
    dir.write("RIDELOG1.LIB", "RideLog File for Ann\r\n");
    // An existing log opens; a missing one is reported.
    EXPECT_TRUE(Start_RideLog(s, fake.platform, 1).open);
    s.settings.RideLog_count = 2;
    s.settings.RideLog[2] = "Bob";
    EXPECT_FALSE(Start_RideLog(s, fake.platform, 2).open);
    EXPECT_EQ(fake.dialogs.messages.back().text.substr(0, 16), "File not found.\n");

    // A new log: the default name gives up, a new name creates the file and registers the title.
    fake.dialogs.inputs = {std::string("Joe Cyclist"), std::string("Cleo")};
    EXPECT_FALSE(Start_RideLog(s, fake.platform, 3).open);
    const RideLogStart started = Start_RideLog(s, fake.platform, 3);
    EXPECT_TRUE(started.open && started.menuChanged);
    EXPECT_EQ(dir.read("RIDELOG3.LIB"), "RideLog File for Cleo\r\n");
    EXPECT_EQ(s.settings.RideLog_count, 3);
    EXPECT_EQ(s.settings.RideLog[3], "Cleo");
    EXPECT_EQ(s.ridelog.RideLog_current, 3);
    EXPECT_EQ(s.Settings_Changed, 1);

    // An existing file of the new number: Yes takes its rider when the program started it.
    dir.write("RIDELOG4.LIB", "RideLog File for Smith, John\r\n");
    fake.dialogs.inputs = {std::string("Dee")};
    fake.dialogs.answers = {MsgAnswer::Yes};
    Start_RideLog(s, fake.platform, 4);
    EXPECT_EQ(s.settings.RideLog[4], "Smith");
    dir.write("RIDELOG5.LIB", "Ridelog File for Ann\r\n");
    fake.dialogs.inputs = {std::string("Eve")};
    fake.dialogs.answers = {MsgAnswer::Yes};
    Start_RideLog(s, fake.platform, 5);
    EXPECT_EQ(s.settings.RideLog[5], "Eve");
    // Cancel leaves the file and the logs alone; No replaces the file with a new log's.
    dir.write("RIDELOG6.LIB", "RideLog File for Fay\r\n070415 R  42.5  2300. 15.2 Hills\r\n");
    fake.dialogs.inputs = {std::string("Gus")};
    fake.dialogs.answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(Start_RideLog(s, fake.platform, 6).open);
    EXPECT_EQ(s.settings.RideLog_count, 5);
    EXPECT_EQ(dir.read("RIDELOG6.LIB"), "RideLog File for Fay\r\n070415 R  42.5  2300. 15.2 Hills\r\n");
    fake.dialogs.inputs = {std::string("Gus")};
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_TRUE(Start_RideLog(s, fake.platform, 6).open);
    EXPECT_EQ(s.settings.RideLog[6], "Gus");
    EXPECT_EQ(dir.read("RIDELOG6.LIB"), "RideLog File for Gus\r\n");

    // A tenth log is refused: the settings file keeps one digit of the log number.
    s.settings.RideLog_count = kMaxRideLogs;
    fake.dialogs.inputs = {std::string("Zed")};
    EXPECT_FALSE(Start_RideLog(s, fake.platform, kMaxRideLogs + 1).open);
    EXPECT_EQ(s.settings.RideLog_count, kMaxRideLogs);
    EXPECT_NE(fake.dialogs.messages.back().text.find("Only 9 RideLog files"), std::string::npos);
}

}  // namespace
