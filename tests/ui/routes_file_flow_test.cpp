// Reading and writing the routes file with the questions the windows ask around it.
#include "routes/ui/routes_file_flow.h"

#include <gtest/gtest.h>

#include "../core/routes_fixture.h"
#include "common/session.h"
#include "common/textfile.h"
#include "fake_platform.h"
#include "routes/routes_file.h"

using routes_fixture::MakeRoute;

namespace {

// Test data root taken from the build's RW_TEST_DATA, ending in a slash so that a file name can be
// appended directly, as the reload tests do.
const std::string kFixtures = std::string(RW_TEST_DATA) + "/routes/";

// Each test gets its own temporary directory, a fake platform that records every dialog and plays
// back queued answers, and a fresh session.
class RoutesFileIo : public ::testing::Test {
  protected:
    // Home and both settings paths point at the temporary directory, so every read and write of
    // ROUTES3.LIB lands there. A test may still repoint settings.path afterwards, as the
    // missing-directory case does.
    void SetUp() override {
        session.home = dir.str();
        session.settings.path = dir.str();
        session.settings.Lpath = dir.str();
    }
    TempDir dir;
    FakePlatform fake;
    Session session;
};

// Expected text of the box shown when the routes file cannot be read. DIR is a placeholder that
// boxFor fills in, and the spaces after 'Path$' variable are part of the expected text.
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

// A missing file with a queued Yes: the read reports EndProgram after exactly one Yes/No box.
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

// The line that announces the name under which the unreadable file will be set aside at the next
// write.
std::string keepLine(const std::string& name) {
    return "The unread ROUTES3.LIB will be kept as " + name + " before routes are written.\n";
}

// Inserts the keep line after the last newline, which puts it just above the closing "YES to exit"
// line.
std::string withKeepLine(std::string box, const std::string& name) {
    box.insert(box.rfind('\n') + 1, keepLine(name));
    return box;
}

TEST_F(RoutesFileIo, MalformedFileNamesTheLineAndIsKeptBeforeTheNextWrite) {
    // A route already in memory. The failed read leaves it as the whole table, as checked after
    // the read.
    session.routes.Routes = {MakeRoute("KEEP01", 1, 1, {11, 12, 9999})};
    const std::string bad = "t\r\nABC001,     1.0 miles,     10. feet,   3 points\r\n   11  x12 9999\r\n";
    dir.write("ROUTES3.LIB", bad);
    // An older backup that the first write must leave untouched.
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
    // Yes asked for a backup, yet this first write sets the unread file aside as ROUTES3.UNREAD
    // rather than copying it over ROUTES3.BAK.
    ASSERT_TRUE(Write_Routes_file(session, fake.platform));
    EXPECT_EQ(dir.read("ROUTES3.UNREAD"), bad);
    EXPECT_EQ(dir.read("ROUTES3.BAK"), "last good copy\r\n");
    EXPECT_EQ(dir.read("ROUTES3.LIB"), RoutesFileText(session.routes));
    // Later writes go on as usual.
    fake.dialogs.answers = {MsgAnswer::Yes};
    // With the unread file out of the way, Yes makes the usual backup, so BAK now holds the text
    // written just before.
    ASSERT_TRUE(Write_Routes_file(session, fake.platform));
    EXPECT_EQ(dir.read("ROUTES3.BAK"), RoutesFileText(session.routes));
}

TEST_F(RoutesFileIo, FileThatCannotBeOpenedIsNeitherReadNorOverwritten) {
    // A folder stands in for a file that exists but cannot be read (permissions do not stop root).
    std::filesystem::create_directory(dir.file("ROUTES3.LIB"));
    // The keep name ROUTES3.UNREAD is already taken by this file. The box therefore announces
    // ROUTES3.UNREAD2, and the earlier file stays as it was.
    dir.write("ROUTES3.UNREAD", "kept before\r\n");
    session.routes.Routes = {MakeRoute("NEW001", 1, 1, {11, 12, 9999})};
    fake.dialogs.answers = {MsgAnswer::No};
    Read_Routes_file(session, fake.platform);
    EXPECT_EQ(fake.dialogs.messages.at(0).text,
              withKeepLine(boxFor(dir.str(), "ROUTES3.LIB is a folder, not a file."), "ROUTES3.UNREAD2"));
    // No to the backup question. The write still moves the folder aside first and then writes the
    // new file.
    fake.dialogs.answers = {MsgAnswer::No};
    ASSERT_TRUE(Write_Routes_file(session, fake.platform));
    // The folder itself was renamed, so it remains a directory under its new name.
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("ROUTES3.UNREAD2")));
    EXPECT_EQ(dir.read("ROUTES3.UNREAD"), "kept before\r\n");
    EXPECT_EQ(dir.read("ROUTES3.LIB"), RoutesFileText(session.routes));
}

TEST_F(RoutesFileIo, ReloadIsConfirmed) {
    dir.copyIn(kFixtures + "ROUTES3.LIB", "ROUTES3.LIB");
    // The third argument marks a reload, and only a reload adds the confirmation box.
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

    // With the file gone, a reload shows the failure box, answered No to go on, and the five
    // routes read earlier remain.
    std::filesystem::remove(dir.file("routes3.lib"));
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_EQ(Read_Routes_file(session, fake.platform, true), RoutesReadOutcome::Continue);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);  // the failure, and no confirmation
    EXPECT_EQ(session.routes.Route_Count(), 5);
}

// The three answers run in sequence on one directory and one session. The routes never change
// between writes, so newText serves for every write.
TEST_F(RoutesFileIo, WriteAnswers) {
    const std::string question =
        "Writing new ROUTES3.LIB file -\nYes = make *.BAK and new *.LIB file\nNo  = make new *.LIB file "
        "only\nCancel = do not write new file";
    session.routes.Routes = {MakeRoute("ABC001", 1, 10, {11, 12, 9999}, "New")};
    const std::string newText = RoutesFileText(session.routes);

    // Cancel: nothing written, still changed.
    session.Routes_Changed = 1;
    // A file of old contents lets the test see that Cancel writes nothing.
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
    // No, with no earlier backup present: none is made.
    EXPECT_FALSE(FileExists(dir.file("ROUTES3.BAK")));
    EXPECT_EQ(session.Routes_Changed, 0);

    // Yes: the old file survives as the backup.
    session.Routes_Changed = 1;
    // The old file is rewritten and the flag set again, so this case starts from a known old file.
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
    // Yes with no ROUTES3.LIB to back up fails. The question is message 0 and the error box is
    // message 1, its parts separated by carriage returns.
    EXPECT_FALSE(Write_Routes_file(session, fake.platform));
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[1].text,
              "Fatal Error # 53\rFile not found\rExiting Subroutine <Write_Routes_file>\rYou might consider "
              "saving your file.");
    // Nothing is written once the backup step fails, and the changed flag stays at 1.
    EXPECT_FALSE(FileExists(dir.file("ROUTES3.LIB")));
    EXPECT_EQ(session.Routes_Changed, 1);

    // A data directory that does not exist: the box keeps the system's reason.
    session.settings.path = dir.str() + "missing/";
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_FALSE(Write_Routes_file(session, fake.platform));
    // Error 75 carries the system's own message after the colon.
    EXPECT_EQ(fake.dialogs.messages.back().text,
              "Fatal Error # 75\rPath/File access error: No such file or directory\rExiting Subroutine "
              "<Write_Routes_file>\rYou might consider saving your file.");
    EXPECT_EQ(session.Routes_Changed, 1);
}

TEST_F(RoutesFileIo, RouteTheFileCouldNotHoldIsNotWritten) {
    // The second route's mileage needs more than the 8 columns the file gives it. The first route
    // would fit on its own.
    session.routes.Routes = {MakeRoute("ABC001", 1, 10, {11, 12, 9999}),
                             MakeRoute("WIDE01", 1000000.0f, 10, {11, 12, 9999})};
    session.Routes_Changed = 1;
    dir.write("ROUTES3.LIB", "previous\r\n");
    fake.dialogs.answers = {MsgAnswer::No};
    // The whole write is refused: the old file stays byte for byte and the flag stays set, even
    // though ABC001 alone would fit.
    EXPECT_FALSE(Write_Routes_file(session, fake.platform));
    // Only part of the message is checked, by searching for the sentence that names the route and
    // its mileage.
    EXPECT_NE(fake.dialogs.messages.back().text.find(
                  "Route WIDE01 has 1000000 miles, more than the 8 columns of the file hold."),
              std::string::npos);
    EXPECT_EQ(dir.read("ROUTES3.LIB"), "previous\r\n");
    EXPECT_EQ(session.Routes_Changed, 1);
}
