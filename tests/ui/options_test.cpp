/*
 * Tests how the main window runs its options from the menus. The fixture starts the program and
 * then sets the hooks for showing and creating a route to lambdas that only set the session's
 * option and step and show a few controls, so tests can count calls and check the window's
 * reaction. Tests pick menu items with Choose, which honours enabling, or with trigger, which
 * skips it. Dialogs, the editor and help all go to the fake platform, where the tests read back
 * what was asked and opened.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>
#include <filesystem>

#include "case_names.h"
#include "main_window_fixture.h"
#include "platform/picture_box.h"

namespace {

class OptionsTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The hooks are set only after start returns Running, so they affect only menu choices
        // made inside each test.
        ASSERT_EQ(start(), StartOutcome::Running);
        // What the route options do as they start, enough for the window to react to.
        form->hooks.Show_Existing_Route = [this] {
            ++showCalls;
            session.Opt = kOptShow;
            session.Opt_Step = 2;
            form->c.End_button->show();
            form->c.Route_list->show();
            form->c.Route_list->addItem("< List of Routes, total =   0 >");
        };
        form->hooks.Create_a_New_Route = [this] {
            session.Opt = kOptCreate;
            session.Opt_Step = 8;
            form->c.End_button->show();
        };
    }
    // True only when all four option menus are enabled.
    bool optionMenusEnabled() const {
        for (QMenu* m : {form->menus.File, form->menus.RideLog, form->menus.Calculations, form->menus.Routes})
            if (!m->menuAction()->isEnabled()) return false;
        return true;
    }
    // This is not the negation of optionMenusEnabled: with some menus on and some off, both return
    // false.
    bool optionMenusDisabled() const {
        for (QMenu* m : {form->menus.File, form->menus.RideLog, form->menus.Calculations, form->menus.Routes})
            if (m->menuAction()->isEnabled()) return false;
        return true;
    }
    // Counts calls to the show hook, so a test can tell whether a menu choice reached it.
    int showCalls = 0;
};

TEST_F(OptionsTest, ARouteOptionDisablesTheMenusAndEndRestoresTheWindow) {
    ASSERT_TRUE(Choose(form->menus.Routes, form->menus.Show_Existing_Route));
    EXPECT_EQ(showCalls, 1);
    EXPECT_TRUE(optionMenusDisabled());
    EXPECT_TRUE(form->menus.Help->menuAction()->isEnabled());
    // Choose refuses here because the Routes menu is now disabled, so the hook count stays at one.
    EXPECT_FALSE(Choose(form->menus.Routes, form->menus.Show_Existing_Route));

    QTest::mouseClick(form->c.End_button, Qt::LeftButton);
    EXPECT_EQ(session.Opt, 0);
    EXPECT_EQ(session.Opt_Step, 0);
    EXPECT_EQ(session.helpKey, "Contents");
    EXPECT_TRUE(optionMenusEnabled());
    EXPECT_EQ(form->c.Label1->text(), "Select an option - ");
    EXPECT_EQ(form->c.Label2->text(), "");
    EXPECT_FALSE(form->c.End_button->isVisible());
    EXPECT_FALSE(form->c.Route_list->isVisible());
    EXPECT_TRUE(form->c.Label_frame->isVisible());
    // The one row is the one the show hook added.
    EXPECT_EQ(form->c.Route_list->count(),
              1);  // the route list is the option's; only T_list and R_list empty
    // End puts End_button back at the panel edge.
    EXPECT_EQ(form->c.End_button->x(), form->ToPixels({session.layout.Panel_Left, 0, 0, 0}).x());
}

TEST_F(OptionsTest, MenusStartNoOptionWhileOneRuns) {
    int calc = 0, rideLog = 0;
    form->hooks.Routewright_Calculations = [&] { ++calc; };
    form->hooks.RideLog = [&](int) { ++rideLog; };
    session.Opt = kOptCreate;  // enabled menus, as while a window of another option is in front
    form->menus.Show_Existing_Route->trigger();
    form->menus.Routewright_Calculations->trigger();
    form->menus.Menu_RideLog_Option[0]->trigger();
    EXPECT_EQ(showCalls, 0);
    EXPECT_EQ(calc, 0);
    EXPECT_EQ(rideLog, 0);
    // With no option running, the same two items now reach their hooks once each.
    session.Opt = kOptNone;
    form->menus.Routewright_Calculations->trigger();
    form->menus.Menu_RideLog_Option[0]->trigger();
    EXPECT_EQ(calc, 1);
    EXPECT_EQ(rideLog, 1);
}

// One case for Reload Routes File, run while an option is at a given step.
struct EndCase {
    int opt;
    int step;
    bool finishesRoute;  // End hands over to route creation instead of resetting
    int stepSeen;        // Opt_Step when route creation takes over
};

class EndDuringCreation : public OptionsTest, public ::testing::WithParamInterface<EndCase> {};

// Reload presses End before reloading. During creation at step 8 or 10, End hands over to
// Create_route with step 10; at step 11 it sees 11. At step 6, while showing, or with no option,
// End resets instead, so the reload sees Opt 0.
TEST_P(EndDuringCreation, ReloadPressesEndFirst) {
    const EndCase& k = GetParam();
    // The -99 values stay put if a hook never runs.
    int created = 0, reloaded = 0, stepSeen = -99, optAtReload = -99;
    form->hooks.Create_route = [&] {
        ++created;
        stepSeen = session.Opt_Step;
    };
    form->hooks.Reload_Routes_File = [&] {
        ++reloaded;
        optAtReload = session.Opt;
    };
    session.Opt = k.opt;
    session.Opt_Step = k.step;
    form->menus.Reload_Routes_File->trigger();  // the Routes menu stays usable for this while options run
    EXPECT_EQ(created, k.finishesRoute ? 1 : 0);
    if (k.finishesRoute) {
        EXPECT_EQ(stepSeen, k.stepSeen);
    } else {
        EXPECT_EQ(optAtReload, 0);
    }
    EXPECT_EQ(reloaded, 1);
}

// Each case is named from its option and step.
INSTANTIATE_TEST_SUITE_P(
    Steps, EndDuringCreation,
    ::testing::Values(EndCase{kOptCreate, 8, true, 10}, EndCase{kOptCreate, 10, true, 10},
                      EndCase{kOptCreate, 11, true, 11}, EndCase{kOptCreate, 6, false, 0},
                      EndCase{kOptShow, 2, false, 0}, EndCase{kOptNone, 0, false, 0}),
    [](const auto& k) { return CaseNameOf("option", k.param.opt, "step", k.param.step); });

// Even with changed settings, Exit is ignored while an option runs: nothing ends and the window
// stays open.
TEST_F(OptionsTest, ExitProgramDoesNothingWhileAnOptionRuns) {
    session.Opt = kOptShow;
    session.Settings_Changed = 1;
    form->menus.Exit_Program->trigger();
    EXPECT_FALSE(form->programEnded());
    EXPECT_TRUE(form->isVisible());
}

// Exit saves changed settings to RWv30.INI, hides the window and emits ended.
TEST_F(OptionsTest, ExitWritesChangedSettingsAndEnds) {
    session.settings.Rider_weight = 171;
    session.Settings_Changed = 1;
    bool endedSignal = false;
    QObject::connect(form.get(), &RW_form::ended, [&] { endedSignal = true; });
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    EXPECT_TRUE(endedSignal);
    EXPECT_FALSE(form->isVisible());
    EXPECT_NE(home.read("RWv30.INI").find("Rider_weight= 171\r\n"), std::string::npos);
}

// With nothing changed, Exit leaves RWv30.INI as it is, so a hand edit survives.
TEST_F(OptionsTest, ExitWithoutChangesLeavesTheSettingsFileAlone) {
    home.write("RWv30.INI", "edited by hand");
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    EXPECT_TRUE(form->programEnded());
    EXPECT_EQ(home.read("RWv30.INI"), "edited by hand");
}

// When the settings cannot be written, Exit reports the error and keeps the program open.
TEST_F(OptionsTest, ExitStaysOpenWhenTheSettingsCannotBeWritten) {
    // A directory where the file should be: the rename over it fails.
    std::filesystem::remove(home.file("RWv30.INI"));
    std::filesystem::create_directory(home.file("RWv30.INI"));
    session.Settings_Changed = 1;
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    EXPECT_FALSE(form->programEnded());
    EXPECT_TRUE(form->isVisible());
    // The flag stays set, so the settings are still marked as changed after the failed write.
    EXPECT_EQ(session.Settings_Changed, 1);
    ASSERT_FALSE(fake.dialogs.messages.empty());
    EXPECT_NE(fake.dialogs.messages.back().text.find("Exiting Subroutine <Write_INI_file>"),
              std::string::npos);
}

// Closing the window goes through the same exit path and writes the changed settings.
TEST_F(OptionsTest, ClosingTheWindowRunsExit) {
    session.settings.Rider_power = 120;
    session.Settings_Changed = 1;
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(form->programEnded());
    EXPECT_NE(home.read("RWv30.INI").find("Rider_power = 120\r\n"), std::string::npos);
}

// One case for the two editor commands; `opens` says whether the editor should open after
// `answer`.
struct EditorCase {
    const char* what;
    bool routes;  // "Edit Routes File", else "Edit Defaults File"
    MsgAnswer answer;
    bool opens;
};

class EditorCommands : public OptionsTest, public ::testing::WithParamInterface<EditorCase> {};

// Each command asks once with OK and Cancel, naming the file to edit. The editor opens only when
// the answer is Ok.
TEST_P(EditorCommands, AskFirstThenOpenTheFile) {
    const EditorCase& k = GetParam();
    fake.dialogs.answers = {k.answer};
    const std::string routes = session.DataPath("ROUTES3.LIB");
    if (k.routes)
        ASSERT_TRUE(Choose(form->menus.Routes, form->menus.Edit_Routes_File));
    else
        ASSERT_TRUE(Choose(form->menus.Options, form->menus.Edit_Defaults_File));
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const RecordedMessage& m = fake.dialogs.messages[0];
    EXPECT_EQ(m.title, "Routewright");
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_EQ(m.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(m.text,
              k.routes ? "After editing you need to\nReload Routes File.\nEdit " + routes + " ?"
                       : "After editing you need to exit\nthis program, then start again.\nEdit RWv30.INI ?");
    std::vector<std::string> expected;
    // The routes file path comes from DataPath, and the settings file from the home directory.
    if (k.opens) expected.push_back(k.routes ? routes : home.file("RWv30.INI"));
    EXPECT_EQ(fake.editor.opened, expected);
}

INSTANTIATE_TEST_SUITE_P(Commands, EditorCommands,
                         ::testing::Values(EditorCase{"defaults OK", false, MsgAnswer::Ok, true},
                                           EditorCase{"defaults Cancel", false, MsgAnswer::Cancel, false},
                                           EditorCase{"routes OK", true, MsgAnswer::Ok, true},
                                           EditorCase{"routes Cancel", true, MsgAnswer::Cancel, false}),
                         [](const auto& k) { return CaseName(k.param.what); });

// Edit Defaults saves changed settings first and clears the changed flag, so the file the user
// edits is current.
TEST_F(OptionsTest, EditDefaultsWritesChangedSettingsBeforeTheEditorOpens) {
    session.settings.Rider_weight = 165;
    session.Settings_Changed = 1;
    fake.dialogs.answers = {MsgAnswer::Ok};
    ASSERT_TRUE(Choose(form->menus.Options, form->menus.Edit_Defaults_File));
    EXPECT_NE(home.read("RWv30.INI").find("Rider_weight= 165\r\n"), std::string::npos);
    // What the user now edits must not be overwritten from the record on exit.
    home.write("RWv30.INI", "edited");
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    EXPECT_EQ(home.read("RWv30.INI"), "edited");
}

// Help follows session.helpKey. The key is Introduction at start. Search and Contents open the
// file with an empty key, and after Search the current option's help has an empty key too. After
// End the key is Contents.
TEST_F(OptionsTest, HelpOpensTheHelpFileAtTheRightKey) {
    ASSERT_TRUE(Choose(form->menus.Help, form->menus.Help_on_Current_Option));
    const std::string file = session.DataPath("rw3_help.hlp");
    using Shown = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(fake.help.shown, (Shown{{file, "Introduction"}}));
    ASSERT_TRUE(Choose(form->menus.Help, form->menus.Search));
    ASSERT_TRUE(Choose(form->menus.Help, form->menus.Help_on_Current_Option));
    form->End_button_Click();
    ASSERT_TRUE(Choose(form->menus.Help, form->menus.Help_on_Current_Option));
    ASSERT_TRUE(Choose(form->menus.Help, form->menus.Contents));
    EXPECT_EQ(fake.help.shown,
              (Shown{{file, "Introduction"}, {file, ""}, {file, ""}, {file, "Contents"}, {file, ""}}));
}

// The About text must start with the version line and continue after "last revised "; the rest is
// not checked.
TEST_F(OptionsTest, AboutBox) {
    ASSERT_TRUE(Choose(form->menus.Help, form->menus.About_Routewright));
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const RecordedMessage& m = fake.dialogs.messages[0];
    EXPECT_EQ(m.title, "About Routewright");
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    // rfind from position 0 returns 0 only when the text starts with the prefix.
    EXPECT_EQ(m.text.rfind("Routewright, version 3.0\nlast revised ", 0), 0u) << m.text;
    EXPECT_GT(m.text.size(), std::string("Routewright, version 3.0\nlast revised ").size());
}

}  // namespace
