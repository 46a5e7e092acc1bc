// The routes file from the window: read at start, written on exit and before editing, reloaded.
#include <QPushButton>

#include "routes_window_fixture.h"

namespace {

// The same question the write flow asks. Exiting or editing with changed routes shows it before
// anything else.
const char* const kBackupQuestion =
    "Writing new ROUTES3.LIB file -\nYes = make *.BAK and new *.LIB file\nNo  = make new *.LIB file only\n"
    "Cancel = do not write new file";

// A changed title, as an edit in the window leaves it.
void changeATitle(Session& session) {
    // Seven letters plus 73 spaces make an 80-character title. The exit test looks for it at that
    // full width, followed by CRLF.
    session.routes.At(1).Title = "Changed" + std::string(73, ' ');
    session.Routes_Changed = 1;
}

// One exit scenario. ends is whether the program closes, written is whether ROUTES3.LIB holds the
// changed title, and backup is whether ROUTES3.BAK exists afterwards.
struct ExitCase {
    const char* name;
    MsgAnswer answer;
    bool removeFileFirst;  // a backup cannot be made of a file that is gone
    bool ends;
    bool written;
    bool backup;
};

class ExitWithChangedRoutes : public RoutesWindowTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitWithChangedRoutes, AsksAboutTheBackupAndActsOnTheAnswer) {
    const ExitCase& k = GetParam();
    // Read before any removal, so that a backup can be compared with the file as it stood.
    const std::string before = home.read("ROUTES3.LIB");
    // With the file gone, Yes has nothing to back up, so the write fails.
    if (k.removeFileFirst) std::filesystem::remove(home.file("ROUTES3.LIB"));
    changeATitle(session);
    fake.dialogs.answers = {k.answer};
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    ASSERT_GE(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, kBackupQuestion);
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(fake.dialogs.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(form->programEnded(), k.ends);
    const std::string after = home.read("ROUTES3.LIB");
    // Finding the padded title followed by CRLF shows the changed title was written out in full.
    EXPECT_EQ(after.find("Changed" + std::string(73, ' ') + "\r\n") != std::string::npos, k.written);
    EXPECT_EQ(std::filesystem::exists(home.file("ROUTES3.BAK")), k.backup);
    if (k.backup) {
        EXPECT_EQ(home.read("ROUTES3.BAK"), before);
    }
    // A failed write keeps the program open with the flag still set. The last box is then the
    // error report from Write_Routes_file.
    if (!k.ends) {
        EXPECT_EQ(session.Routes_Changed, 1);
        EXPECT_NE(fake.dialogs.messages.back().text.find("Exiting Subroutine <Write_Routes_file>"),
                  std::string::npos);
    }
}

// Cancel still ends the program without writing; only a failed write keeps it open. The lambda
// names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Answers, ExitWithChangedRoutes,
    ::testing::Values(ExitCase{"YesKeepsABackup", MsgAnswer::Yes, false, true, true, true},
                      ExitCase{"NoWritesOnlyTheFile", MsgAnswer::No, false, true, true, false},
                      ExitCase{"CancelLeavesWithoutWriting", MsgAnswer::Cancel, false, true, false, false},
                      ExitCase{"AFailedWriteKeepsTheProgramOpen", MsgAnswer::Yes, true, false, false, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(RoutesWindowTest, ExitWithoutChangesWritesNothing) {
    // An extra CRLF changes the file text first. That exact text must still be there at the end,
    // and no box may have been shown.
    home.write("ROUTES3.LIB", home.read("ROUTES3.LIB") + "\r\n");
    const std::string before = home.read("ROUTES3.LIB");
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    EXPECT_TRUE(form->programEnded());
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(home.read("ROUTES3.LIB"), before);
}

TEST_F(RoutesWindowTest, EditRoutesFileWritesTheChangesBeforeTheEditorOpens) {
    changeATitle(session);
    // No answers the backup question, and Ok answers the reminder box that follows the write.
    fake.dialogs.answers = {MsgAnswer::No, MsgAnswer::Ok};
    ASSERT_TRUE(Choose(form->menus.Routes, form->menus.Edit_Routes_File));
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[0].text, kBackupQuestion);
    // rfind with position 0 works as a starts-with test.
    EXPECT_EQ(fake.dialogs.messages[1].text.rfind("After editing you need to\nReload Routes File.\nEdit ", 0),
              0u);
    EXPECT_NE(home.read("ROUTES3.LIB").find("Changed"), std::string::npos);
    EXPECT_EQ(session.Routes_Changed, 0);
    // The editor is handed the full data path of the file just written.
    EXPECT_EQ(fake.editor.opened, (std::vector<std::string>{session.DataPath("ROUTES3.LIB")}));
}

TEST_F(RoutesWindowTest, ReloadReadsTheEditedFileAndEndsItself) {
    showRoute("OKC011");
    // The rider keeps only the first route in the editor.
    const std::string file = home.read("ROUTES3.LIB");
    // Each pass moves past the next CRLF. After three passes, third sits just past the first
    // route's title, header and points lines, so only that route is kept.
    size_t third = 0;
    for (int i = 0; i < 3; ++i) third = file.find("\r\n", third) + 2;
    home.write("ROUTES3.LIB", file.substr(0, third));
    // Triggered directly, because the Routes menu is disabled while an option runs.
    form->menus.Reload_Routes_File->trigger();  // usable while an option runs: End is pressed first
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Finished Reloading Routes file.");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MsgIcon::Information);
    // The running option has ended: Opt is back to 0, the listing is hidden and the Routes menu is
    // enabled again.
    EXPECT_EQ(session.Opt, 0);
    EXPECT_FALSE(c().T_list->isVisible());
    EXPECT_TRUE(form->menus.Routes->menuAction()->isEnabled());
    ASSERT_TRUE(showExisting());
    // Only the one kept route is read back.
    EXPECT_EQ(listedNumbers(), (std::vector<std::string>{"ALV010"}));
}

TEST_F(RoutesWindowTest, AFailedReloadEndsItselfToo) {
    showRoute("OKC011");
    std::filesystem::remove(home.file("ROUTES3.LIB"));
    fake.dialogs.answers = {MsgAnswer::No};
    form->menus.Reload_Routes_File->trigger();
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text.rfind("Cannot find/open ROUTES3.LIB file.\n", 0), 0u);
    EXPECT_EQ(session.Opt, 0);
    EXPECT_TRUE(form->menus.Routes->menuAction()->isEnabled());
    ASSERT_TRUE(showExisting());
    EXPECT_EQ(listedNumbers().size(), 28u);  // the routes read before stay
}

// A null contents means the file is removed. running is whether Load_Form goes on after the
// answer.
struct UnreadableCase {
    const char* name;
    const char* contents;  // nullptr: no file at all
    MsgAnswer answer;
    bool running;
};

class UnreadableRoutesFile : public RoutesWindowTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableRoutesFile, YesEndsTheProgramNoGoesOnWithoutRoutes) {
    const UnreadableCase& k = GetParam();
    if (k.contents)
        home.write("ROUTES3.LIB", k.contents);
    else
        std::filesystem::remove(home.file("ROUTES3.LIB"));
    // The window and session are rebuilt from nothing, with only home set, so Load_Form meets the
    // prepared file as at a fresh start.
    form.reset();
    session = Session();
    session.home = home.str();
    fake.dialogs.messages.clear();
    // The single queued answer goes to the missing-file box.
    fake.dialogs.answers = {k.answer};
    makeForm();
    AttachControllers(*form);
    EXPECT_EQ(form->Load_Form() == StartOutcome::Running, k.running);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const RecordedMessage& m = fake.dialogs.messages[0];
    EXPECT_EQ(m.title, "Routewright Program");
    EXPECT_EQ(m.buttons, MsgButtons::YesNo);
    EXPECT_EQ(m.text.rfind("Cannot find/open ROUTES3.LIB file.\n", 0), 0u);
    EXPECT_EQ(form->isVisible(), k.running);
    if (!k.running) return;
    ASSERT_TRUE(showExisting());
    // Going on with No leaves an empty table, listed with a total of 0.
    EXPECT_EQ(lines(c().Route_list), (std::vector<std::string>{"< List of Routes, total =   0 >"}));
}

// In the third case the header promises 9 points, but the points line holds only three numbers.
// That file brings up the same box as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableRoutesFile,
    ::testing::Values(UnreadableCase{"MissingYes", nullptr, MsgAnswer::Yes, false},
                      UnreadableCase{"MissingNo", nullptr, MsgAnswer::No, true},
                      UnreadableCase{"CountPastTheEndNo",
                                     "A title\r\nABC123,     1.0 miles,      0. feet,   9 points\r\n"
                                     "   11   12 9999\r\n",
                                     MsgAnswer::No, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
