// Reading, writing and starting ride logs with the rider's answers.
#include "ridelog/ui/ridelog_flow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/numtext.h"
#include "common/session.h"
#include "fake_platform.h"
#include "ridelog/ridelog_file.h"

namespace {

// Each test works in a fresh folder with ride log 1 titled Ann and made current, so Read_RideLog
// and Write_RideLog use RIDELOG1.LIB.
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
    // Yes writes the table: the old file is kept as RIDELOG1.BAK, and the 20-character first line
    // is rewritten as "Ridelog File for Ann" while the rides stay byte for byte.
    EXPECT_EQ(Write_RideLog(s, fake.platform), RideLogWriteOutcome::Written);
    EXPECT_EQ(dir.read("RIDELOG1.BAK"), text);
    EXPECT_EQ(dir.read("RIDELOG1.LIB"), "Ridelog File for Ann" + text.substr(20));
    EXPECT_EQ(s.ridelog.RideLog_changed, 0);
    // Cancel leaves the change flag at 1, so the unsaved rides stay marked.
    fake.dialogs.answers = {MsgAnswer::Cancel};
    s.ridelog.RideLog_changed = 1;
    EXPECT_EQ(Write_RideLog(s, fake.platform), RideLogWriteOutcome::Cancelled);
    EXPECT_EQ(s.ridelog.RideLog_changed, 1);
}

TEST_F(RideLogFiles, FullFileIsCutAt4000WithItsMessage) {
    std::string text = "header\r\n";
    // The loop writes kMaxRides + 1 rides after the header; the read keeps kMaxRides, 4000 as the
    // message says, and reports once that the file is full.
    for (int i = 0; i <= kMaxRides; ++i) text += "070415 R  42.5  2300. 15.2 Hills\r\n";
    dir.write("RIDELOG1.LIB", text);
    Read_RideLog(s, fake.platform);
    EXPECT_EQ(s.ridelog.Ride_Count(), kMaxRides);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text,
              "RIDELOG.LIB file is full.\nMaximum number of rides has been reached. 4000\n"
              "The parameter, RLparm, needs to be increased.");
    // With the table full, RoomForRide refuses a new ride and adds a message that it is not saved.
    EXPECT_FALSE(RoomForRide(s, fake.platform));
    EXPECT_NE(fake.dialogs.messages.back().text.find("This ride is not saved."), std::string::npos);
}

// The rider may leave a log whose lines the writer would change, to mend the file first.
TEST_F(RideLogFiles, NamedLinesLetTheRiderLeaveTheLog) {
    dir.write("RIDELOG1.LIB",
              "h\r\n070415 R  42.5  2300. 15.2 Hills\r\n\r\n07041 R  42.5  2300. 15.2 short\r\n");
    // No leaves the log with an empty table; reading again with Yes carries on and loads three
    // rides, the named lines among them.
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
    // A distance of 99999 is reported on reading, and the same ride later makes the write fail.
    dir.write("RIDELOG1.LIB", "h\r\n070416 R 99999     0. 10.0 x\r\n");
    Read_RideLog(s, fake.platform);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_NE(fake.dialogs.messages[0].text.find("line 2: the distance 99999"), std::string::npos);
    s.ridelog.RideLog_changed = 1;
    // No to the write's question gives Failed with ride 1 named, and neither the table nor the
    // change flag is lost.
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_EQ(Write_RideLog(s, fake.platform), RideLogWriteOutcome::Failed);
    EXPECT_NE(fake.dialogs.messages.back().text.find("ride 1: the distance"), std::string::npos);
    EXPECT_EQ(s.ridelog.RideLog_changed, 1);
    EXPECT_EQ(s.ridelog.Ride_Count(), 1);

    // Nothing to back up: Yes fails before the file is touched.
    s.ridelog.RideLog_current = 2;
    // Log 2 has no file in the folder, so there is nothing to back up.
    s.ridelog.Rides = {ReadRideLine("070415 R  42.5  2300. 15.2 Hills")};
    fake.dialogs.answers = {MsgAnswer::Yes};
    EXPECT_EQ(Write_RideLog(s, fake.platform), RideLogWriteOutcome::Failed);
    EXPECT_FALSE(std::filesystem::exists(dir.file("RIDELOG2.LIB")));
}

TEST_F(RideLogFiles, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A folder named RIDELOG1.LIB can't be read as a log; after reporting it the read still
    // returns Continue, but the write refuses, so the folder is left as it was.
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
    // The created file starts with the same "Ridelog File for Ann" header a rewrite gives, then
    // the one ride.
    EXPECT_EQ(dir.read("RIDELOG1.LIB"), "Ridelog File for Ann\r\n070415 R  42.5  2300. 15.2 Hills\r\n");
}

TEST_F(RideLogFiles, StartingLogs) {
    // Log 1 exists with only its header, so it opens; log 2, registered as Bob, has no file, so
    // Start_RideLog reports "File not found." and stays closed.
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
    // The first input is the default name, which gives up; the second call takes "Cleo", writes
    // RIDELOG3.LIB with the "RideLog File for" header, registers and selects log 3, and marks the
    // settings changed.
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
    // RIDELOG4.LIB is headed "RideLog File for", as Start_RideLog writes, so Yes takes its rider,
    // "Smith", the name up to the comma; RIDELOG5.LIB's "Ridelog" header is not, so the typed
    // "Eve" is kept.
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
    // Cancel returns closed with the count still 5 and the old file untouched; No then overwrites
    // it with a bare header for Gus.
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
    // With kMaxRideLogs, nine, already registered, a tenth is refused and the count stays put.
    EXPECT_FALSE(Start_RideLog(s, fake.platform, kMaxRideLogs + 1).open);
    EXPECT_EQ(s.settings.RideLog_count, kMaxRideLogs);
    EXPECT_NE(fake.dialogs.messages.back().text.find("Only 9 RideLog files"), std::string::npos);
}

}  // namespace
