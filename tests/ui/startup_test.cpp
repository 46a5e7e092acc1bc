/*
 * Tests the main window's start-up through the MainWindowTest fixture and its fake platform.
 * start() brings the window up against a fixture home directory and optionally takes a
 * printer-list function; makeForm() only builds the form, so a test can set hooks or edit files
 * before calling Load_Form(). Tests cover the initial controls and session values, the boxes for
 * missing settings, roads and start files, the ride-log menu built from the settings file, the
 * printer probe, the background picture, and the order other windows are loaded in. Dialog answers
 * are scripted on fake.dialogs, which also records each box shown. Hooks on the form replace the
 * handlers that would open other windows, so their calls can be recorded.
 */
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "case_names.h"
#include "common/textfile.h"
#include "main_window_fixture.h"
#include "platform/picture_box.h"
#include "views/ui/big_window.h"

namespace {

using StartupTest = MainWindowTest;

// The fixture home holds every file start-up needs, so no box may appear and the window comes up
// waiting for an option.
TEST_F(StartupTest, FixtureHomeComesUpReadyForAnOption) {
    ASSERT_EQ(start(), StartOutcome::Running);
    // On failure, print the titles of any boxes that did appear.
    EXPECT_TRUE(fake.dialogs.messages.empty()) << testing::PrintToString(titles());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "Routewright - version 3.0");
    for (QMenu* m : {form->menus.File, form->menus.Routes, form->menus.Calculations, form->menus.RideLog,
                     form->menus.Options, form->menus.Help})
        EXPECT_TRUE(m->menuAction()->isEnabled()) << m->title().toStdString();
    const MainControls& c = form->c;
    EXPECT_TRUE(c.Label_frame->isVisible());
    // Label1 starts as 30 spaces rather than empty.
    EXPECT_EQ(c.Label1->text(), QString(30, ' '));
    EXPECT_EQ(c.Label2->text(), "Select an option");
    // Every route, plan, profile and prediction control stays hidden until an option is chosen.
    for (QWidget* hidden : std::initializer_list<QWidget*>{c.Route_list, c.T_list, c.R_list, c.F_list,
                                                           c.Routes_frame, c.End_button, c.Plan, c.Profile,
                                                           c.Title_box, c.Predictions_frame, c.Plan1})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();

    // Pace runs 0..20 and starts at 13; Riding Factor tops out at 10 and starts at 5.
    EXPECT_EQ(c.Pace_scroll->minimum(), 0);
    EXPECT_EQ(c.Pace_scroll->maximum(), 20);
    EXPECT_EQ(c.Pace_scroll->value(), 13);
    EXPECT_EQ(c.RF_scroll->maximum(), 10);
    EXPECT_EQ(c.RF_scroll->value(), 5);
    EXPECT_TRUE(c.Sort_opt[0]->isChecked());
    EXPECT_TRUE(c.Routes_opt[0]->isChecked());
    EXPECT_FALSE(c.Sort_check->isChecked());

    EXPECT_EQ(session.Opt, 0);
    EXPECT_EQ(session.Opt_Step, 0);
    EXPECT_EQ(session.helpKey, "Introduction");
    EXPECT_EQ(session.Settings_Changed, 0);
    // The default printer probe finds a printer.
    EXPECT_EQ(session.printer.Printer_Present, 1);
    // The fixture home holds two roads and two start locations.
    EXPECT_EQ(session.roads.Road_Count(), 2);
    EXPECT_EQ(session.roads.Start_Count(), 2);
    EXPECT_TRUE(form->menus.Character_size[0]->isChecked());

    // Start-up rewrites the settings file in the writer's layout, keeping what it read.
    const std::string ini = home.read("RWv30.INI");
    // Lines end in CR LF, and the value read for RideLog2 is written back unchanged.
    EXPECT_NE(ini.find("RideLog2 = Pat's rides\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Character  = 1\r\n"), std::string::npos);
}

TEST_F(StartupTest, EveryControlExistsUnderItsName) {
    // The form is only built, not loaded, so this checks the controls exist before any start-up
    // step runs.
    makeForm();
    const char* names[] = {"Label_frame",
                           "Label1",
                           "Label2",
                           "Title_box",
                           "End_button",
                           "Undo_button",
                           "Plot_button",
                           "Select_button",
                           "T_list",
                           "R_list",
                           "F_list",
                           "Route_list",
                           "Routes_frame",
                           "Sort_by_frame",
                           "Sort_opt0",
                           "Sort_opt1",
                           "Sort_opt2",
                           "Sort_check",
                           "Routes_Filter_frame",
                           "Routes_opt0",
                           "Routes_opt1",
                           "Routes_opt2",
                           "Routes_Text",
                           "Predictions_frame",
                           "Miles_text",
                           "Climbing_text",
                           "Pace_scroll",
                           "Pace_Text",
                           "RF_scroll",
                           "RF_Text",
                           "HR_text",
                           "AS_text",
                           "RT_text",
                           "TT_text",
                           "Plan",
                           "PopUp",
                           "Zoom_List",
                           "MapBox",
                           "Pbox0",
                           "Roadname_Text",
                           "Plan1",
                           "Center_Icon",
                           "Zoom_icon",
                           "Move_Icon0",
                           "Travel_Icon0",
                           "Level10",
                           "Tbox0",
                           "Profile",
                           "Background"};
    // Each control is found by its object name under inner().
    for (const char* n : names) EXPECT_NE(form->inner()->findChild<QWidget*>(n), nullptr) << n;
    // Plan and Profile must be PictureBox widgets, not just any QWidget.
    EXPECT_NE(qobject_cast<PictureBox*>(form->inner()->findChild<QWidget*>("Plan")), nullptr);
    EXPECT_NE(qobject_cast<PictureBox*>(form->inner()->findChild<QWidget*>("Profile")), nullptr);

    struct {
        QWidget* w;
        const char* caption;
    } captions[] = {
        {form->c.Sort_opt[0], " Mileage"},
        {form->c.Sort_opt[1], "Climbing"},
        {form->c.Sort_opt[2], " Route #"},
        {form->c.Sort_check, "Reverse order"},
        {form->c.Routes_opt[0], "All Routes"},
        {form->c.Routes_opt[1], " Include a Road"},
        {form->c.Routes_opt[2], " Start Location"},
        {form->c.HR_label, "Hilly-Ratio  (feet/mile)"},
        {form->c.AS_label, "Average Speed (mph)"},
        {form->c.RT_label, "Riding Time  (hh:mm)"},
        {form->c.TT_label, "Total Time  (hh:mm)"},
        {form->c.Miles_label, "miles"},
        {form->c.Climbing_label, "feet"},
        {form->c.Pace_label, "Pace"},
        {form->c.RF_label, "Riding Factor"},
        {form->c.End_button, "End"},
        {form->c.Undo_button, "Undo"},
        {form->c.Plot_button, "Plot"},
        {form->c.Select_button, "Select"},
        {form->c.Title_box, "Title"},
    };
    // Buttons and labels expose "text"; group boxes such as Title_box expose "title", used when
    // "text" is empty. Leading spaces are part of the expected captions.
    for (const auto& k : captions) {
        QString text = k.w->property("text").toString();
        if (text.isEmpty()) text = k.w->property("title").toString();
        EXPECT_EQ(text.toStdString(), k.caption) << k.w->objectName().toStdString();
    }
    EXPECT_EQ(form->c.Predictions_frame->title(), "Predictions");
    EXPECT_EQ(form->c.Sort_by_frame->title(), "Sort by");
    EXPECT_EQ(form->c.Routes_Filter_frame->title(), "Routes Filter");
    // Choosing one sort option leaves the filter options alone.
    form->c.Sort_opt[1]->setChecked(true);
    form->c.Routes_opt[2]->setChecked(true);
    // Both stay checked, so the sort and filter options are separate exclusive groups.
    EXPECT_TRUE(form->c.Sort_opt[1]->isChecked());
    EXPECT_TRUE(form->c.Routes_opt[2]->isChecked());
}

struct IniAnswerCase {
    MsgAnswer answer;
    bool fileWritten;
    bool editorOpened;
};

class MissingSettingsFile : public MainWindowTest, public ::testing::WithParamInterface<IniAnswerCase> {};

// With RWv30.INI removed, OK writes a new file from defaults and opens it in the editor, and
// Cancel writes nothing. Both answers end the program with the window never shown.
TEST_P(MissingSettingsFile, ShowsItsBoxAndEnds) {
    const IniAnswerCase& k = GetParam();
    std::filesystem::remove(home.file("RWv30.INI"));
    fake.dialogs.answers = {k.answer};
    makeForm();
    bool endedSignal = false;
    // Connected before Load_Form so a signal sent during loading is caught.
    QObject::connect(form.get(), &RW_form::ended, [&] { endedSignal = true; });
    EXPECT_EQ(form->Load_Form(), StartOutcome::EndProgram);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const RecordedMessage& m = fake.dialogs.messages[0];
    EXPECT_EQ(m.text,
              "Cannot find/open RWv30.INI file.\nCreating new one with built-in defaults.\n"
              "Edit this file, then re-run RWv30.EXE.");
    EXPECT_EQ(m.title, "Routewright Program");
    EXPECT_EQ(m.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(FileExists(home.file("RWv30.INI")), k.fileWritten);
    EXPECT_EQ(fake.editor.opened.size(), k.editorOpened ? 1u : 0u);
    if (k.editorOpened) {
        EXPECT_EQ(fake.editor.opened[0], home.file("RWv30.INI"));
    }
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(endedSignal);
    EXPECT_TRUE(form->programEnded());
}

INSTANTIATE_TEST_SUITE_P(Answers, MissingSettingsFile,
                         ::testing::Values(IniAnswerCase{MsgAnswer::Ok, true, true},
                                           IniAnswerCase{MsgAnswer::Cancel, false, false}),
                         [](const auto& k) { return CaseNameOf(k.param.fileWritten ? "ok" : "cancel"); });

struct RideLogCase {
    const char* iniLines;  // replaces the fixture's ride-log lines
    std::vector<std::string> items;
};

class RideLogMenu : public MainWindowTest, public ::testing::WithParamInterface<RideLogCase> {};

TEST_P(RideLogMenu, OneItemPerRideLogAndOneToStartANewOne) {
    // editIni swaps the fixture's two ride-log lines for the case's lines.
    editIni("RideLog1 = Example RideLog File\r\nRideLog2 = Pat's rides\r\n", GetParam().iniLines);
    ASSERT_EQ(start(), StartOutcome::Running);
    std::vector<std::string> items;
    // Every item is visible. The first shows the log name alone, later ones are prefixed "RideLog
    // for ", and the last starts a new log.
    for (QAction* a : form->menus.Menu_RideLog_Option) {
        EXPECT_TRUE(a->isVisible());
        items.push_back(a->text().toStdString());
    }
    EXPECT_EQ(items, GetParam().items);
    // The menu holds nothing beyond these items.
    EXPECT_EQ(form->menus.RideLog->actions().size(), static_cast<qsizetype>(items.size()));

    // Choosing item i starts the ride-log option on log i.
    std::vector<int> started;
    form->hooks.RideLog = [&](int i) { started.push_back(i); };
    EXPECT_TRUE(Choose(form->menus.RideLog, form->menus.Menu_RideLog_Option.back()));
    // Item numbers start at 1, so the new-log item passes the item count: with two logs the menu
    // has three items and the last passes 3.
    EXPECT_EQ(started, std::vector<int>{static_cast<int>(items.size())});
}

INSTANTIATE_TEST_SUITE_P(
    Logs, RideLogMenu,
    ::testing::Values(
        RideLogCase{"RideLog1 = Example RideLog File\r\n", {"Example RideLog File", "Start a New Ridelog"}},
        RideLogCase{"RideLog1 = Example RideLog File\r\nRideLog2 = Pat's rides\r\n",
                    {"Example RideLog File", "RideLog for Pat's rides", "Start a New Ridelog"}},
        // A gap in the numbering still gives an item for every number up to the highest.
        RideLogCase{"RideLog1 = Example RideLog File\r\nRideLog3 = Club\r\n",
                    {"Example RideLog File", "RideLog for ", "RideLog for Club", "Start a New Ridelog"}}),
    [](const auto& k) { return CaseNameOf("menu items", k.param.items.size()); });

TEST_F(StartupTest, MissingRoadsFileEndsBeforeTheWindowShows) {
    // With the points file gone and Cancel answered, start-up ends before the window is shown.
    std::filesystem::remove(home.file("ROADS3b.LIB"));
    fake.dialogs.answers = {MsgAnswer::Cancel};
    EXPECT_EQ(start(), StartOutcome::EndProgram);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].title, "Routewright Program");
    EXPECT_NE(fake.dialogs.messages[0].text.find("ROADS3b.LIB"), std::string::npos);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->programEnded());
}

TEST_F(StartupTest, MissingStartFileCanBePassedOver) {
    std::filesystem::remove(home.file("START.LIB"));
    // Answering No to the start-file box lets start-up go on with zero start locations.
    fake.dialogs.answers = {MsgAnswer::No};
    EXPECT_EQ(start(), StartOutcome::Running);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(session.roads.Start_Count(), 0);
}

TEST_F(StartupTest, FailingPrintingSystemIsReportedOnceAndDisablesPrinting) {
    // An empty optional stands for a printing system that fails. It yields one "No Printer found."
    // box, Printer_Present 0 and a disabled Plot button, while the window still comes up.
    auto failing = [] { return std::optional<std::vector<PrinterFacts>>(); };
    ASSERT_EQ(start(failing), StartOutcome::Running);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "No Printer found.");
    EXPECT_EQ(fake.dialogs.messages[0].title, "Routewright");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(session.printer.Printer_Present, 0);
    EXPECT_FALSE(form->c.Plot_button->isEnabled());
    EXPECT_TRUE(form->isVisible());
}

// orientation is 2 when the default page is wider than tall, otherwise 1. The expected scale is
// the whole part of 1440 twips an inch over the dots an inch: 600 dpi gives 2.4, so 2; 300 gives
// 4.8, so 4; 1200 and 1440 give 1.
struct PrinterCase {
    const char* what;
    std::vector<PrinterFacts> installed;
    int orientation;
    float scale;
    std::string current;
};

class PrinterProbeAtStart : public MainWindowTest, public ::testing::WithParamInterface<PrinterCase> {};

TEST_P(PrinterProbeAtStart, StateComesFromTheDefaultPrinter) {
    const PrinterCase& k = GetParam();
    auto installed = k.installed;
    // The lambda returns the case's list, so the probe sees exactly these printers.
    ASSERT_EQ(start([installed] { return std::optional<std::vector<PrinterFacts>>(installed); }),
              StartOutcome::Running);
    EXPECT_EQ(session.printer.Printer_Present, 1);
    EXPECT_EQ(session.printer.Print_Orientation, k.orientation);
    EXPECT_FLOAT_EQ(session.printer.Printer_Scale, k.scale);
    // The printer flagged as default is chosen even when it is not listed first; with none
    // installed, "PDF file" is current.
    EXPECT_EQ(printers->Current(), k.current);
    // "PDF file" always ends the list, after any installed printers.
    EXPECT_EQ(printers->Names().back(), "PDF file");
}

INSTANTIATE_TEST_SUITE_P(
    Printers, PrinterProbeAtStart,
    ::testing::Values(
        PrinterCase{"PDF only: Letter at 1200 dpi", {}, 1, 1, "PDF file"},
        PrinterCase{"600 dpi: 2.4 twips a dot", {{"Laser", 8.5, 11, 600, true}}, 1, 2, "Laser"},
        PrinterCase{"wide default page", {{"Plotter", 17, 11, 1440, true}}, 2, 1, "Plotter"},
        PrinterCase{
            "default is not the first", {{"A", 8.5, 11, 1200, false}, {"B", 11, 8.5, 300, true}}, 2, 4, "B"}),
    [](const auto& k) { return CaseName(k.param.what); });

struct BackgroundCase {
    // So 33 pixels (495 twips) stays hidden and 34 pixels (510 twips) is shown.
    int widthPx;  // at 96 dpi 15 twips a pixel: 500 twips is 33.3 pixels
    bool shown;
};

class BackgroundPicture : public MainWindowTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundPicture, CentredAndHiddenWhenNarrowerThan500Twips) {
    QImage picture(GetParam().widthPx, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(home.file("BACKGRD.BMP")), "BMP"));
    ASSERT_EQ(start(), StartOutcome::Running);
    // The width cases are chosen for 15 twips a pixel.
    ASSERT_EQ(form->TwipsPerPixel(), 15) << "the cases assume 96 dots per inch";
    QLabel* bg = form->c.Background;
    EXPECT_EQ(bg->isVisible(), GetParam().shown);
    // Centred in the inner area; the tolerance of 1 allows for halving an odd difference.
    EXPECT_NEAR(bg->x(), (form->inner()->width() - GetParam().widthPx) / 2, 1);
    EXPECT_NEAR(bg->y(), (form->inner()->height() - 40) / 2, 1);
    // End shows the picture again, under the same rule.
    bg->hide();
    form->End_button_Click();
    EXPECT_EQ(bg->isVisible(), GetParam().shown);
    // An option in a window of its own hides this one; shown again when it ends, the picture is back.
    form->hooks.Routewright_Calculations = [this] {
        session.Opt = kOptCalc;
        form->hide();
    };
    ASSERT_TRUE(Choose(form->menus.Calculations, form->menus.Routewright_Calculations));
    EXPECT_FALSE(bg->isVisible());
    // Clearing Opt before show() is what lets the picture return.
    session.Opt = kOptNone;
    form->show();
    EXPECT_EQ(bg->isVisible(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Widths, BackgroundPicture,
                         ::testing::Values(BackgroundCase{30, false}, BackgroundCase{33, false},
                                           BackgroundCase{34, true}, BackgroundCase{200, true}),
                         [](const auto& k) {
                             // Width and visibility together give each case a distinct name.
                             return CaseNameOf("width", k.param.widthPx, k.param.shown ? "shown" : "hidden");
                         });

}  // namespace

namespace {

class StartupWindows : public MainWindowTest, public ::testing::WithParamInterface<int> {};

// Load_Form loads the sheet window with Opt 0 and the calculations window with Opt 12, then
// restores Opt to 0. The map window loads only when Topomaps is 1.
TEST_P(StartupWindows, OtherWindowsLoadHiddenAndTheMapOnlyWhenAsked) {
    const int topomaps = GetParam();
    // Replaces the fixture's "Topomaps   = 0" line, keeping its spacing.
    editIni("Topomaps   = 0", "Topomaps   = " + std::to_string(topomaps));
    makeForm();
    std::vector<std::string> calls;
    form->hooks.Load_Hard_Form = [&] { calls.push_back("sheet opt " + std::to_string(session.Opt)); };
    form->hooks.Load_Calc_Form = [&] { calls.push_back("calc opt " + std::to_string(session.Opt)); };
    form->hooks.TOPO_Load = [&] { calls.push_back("map"); };
    ASSERT_EQ(form->Load_Form(), StartOutcome::Running);
    std::vector<std::string> expected = {"sheet opt 0", "calc opt 12"};
    if (topomaps == 1) expected.push_back("map");
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(session.Opt, 0);
    // MapBox is visible within Plan only when maps are enabled, and the Big window stays hidden
    // after loading.
    EXPECT_EQ(form->c.MapBox->isVisibleTo(form->c.Plan), topomaps == 1);
    EXPECT_FALSE(form->Big()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Topomaps, StartupWindows, ::testing::Values(0, 1),
                         [](const auto& k) { return CaseNameOf("topomaps", k.param); });

}  // namespace
