// Start-up of the main window.
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include "app/chart_colors.h"
#include "app/settings_file.h"
#include "app/ui/main_window.h"
#include "app/ui/settings_flow.h"
#include "app/ui/startup_files.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/textfile.h"
#include "platform/picture_box.h"
#include "platform/printers.h"
#include "views/ui/big_window.h"

namespace {

constexpr double kMinBackgroundWidth = 500;  // twips; a narrower picture is never shown

}  // namespace

namespace {

void enableMenus(std::initializer_list<QMenu*> menus, bool enabled) {
    for (QMenu* m : menus) m->menuAction()->setEnabled(enabled);
}

// The window is up and painted before the road database loads: the rider sees it at once, saying that
// the database is being read, rather than nothing for the length of the load. Only the window system's
// events run here (the first expose and paint), no input: nothing can be chosen before the roads are in.
void showBeforeTheDatabase(RW_form& form) {
    form.c.Label1->setText(QString(30, ' '));
    form.c.Label2->setText("Reading database...please wait");
    form.show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

StartOutcome RW_form::Load_Form() {
    session_.helpKey = "Introduction";
    session_.settings = Settings{};
    session_.Chart_Color = DefaultChartColors();
    if (Read_INI_file(session_, platform_) == IniOutcome::EndProgram) {
        endProgram();
        return StartOutcome::EndProgram;
    }
    buildRideLogMenu();
    hideOptionControls();
    enableMenus({menus.RideLog, menus.Routes, menus.Calculations, menus.Options}, false);

    // From here on a step that fails leaves its part undone and start-up goes on.
    layOutAtStart();
    session_.Settings_Changed = 0;
    session_.Routes_Changed = 0;
    loadWindows();
    presetOptionControls();
    enableMenus({menus.RideLog, menus.Calculations, menus.Routes, menus.Options}, true);
    loadMap();
    showBeforeTheDatabase(*this);
    // Asking the printing system takes a good part of a start: it waits until the window is up.
    probePrinter();

    if (Read_Database() == StartOutcome::EndProgram) return StartOutcome::EndProgram;
    if (Read_Start_File(session_, platform_) == LoadOutcome::EndProgram) {
        endProgram();
        return StartOutcome::EndProgram;
    }
    show();
    return StartOutcome::Running;
}

// Background, character size (which writes the settings file), then the full-screen window.
void RW_form::layOutAtStart() {
    loadBackground();
    const QSize area = inner_->size();
    c.Plan->setGeometry(area.width() * 3 / 10, area.height() / 10, area.width() * 7 / 10,
                        area.height() * 8 / 10);
    QDir::setCurrent(QString::fromStdString(session_.home));
    Character_size_Click(session_.settings.Character);
    showUnitsChoice();
    Fonts_size();
    hide();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    setWindowTitle("Routewright - version 3.0");
    Form_size();
}

void RW_form::presetOptionControls() {
    c.Pace_scroll->setRange(0, 20);
    c.Pace_scroll->setValue(13);
    c.RF_scroll->setRange(0, 10);
    c.RF_scroll->setValue(5);
    // The option buttons' handlers do not see what start-up sets.
    const QSignalBlocker sortQuiet(c.Sort_opt[0]);
    const QSignalBlocker filterQuiet(c.Routes_opt[0]);
    c.Sort_opt[0]->setChecked(true);
    c.Routes_opt[0]->setChecked(true);
    c.Label_frame->show();
}

void RW_form::loadMap() {
    c.MapBox->hide();
    if (session_.settings.Topomaps == 1 && hooks.TOPO_Load) {
        // Shown first: a map that finds none of its pictures hides its frame again.
        c.MapBox->show();
        hooks.TOPO_Load();
    }
}

bool RW_form::probePrinter() {
    PrinterState& p = session_.printer;
    p.Printer_Scale = 1;
    if (!printers_.Probe()) {
        platform_.dialogs.Message("No Printer found.", MsgButtons::Ok, MsgIcon::None, kDefaultTitle);
        c.Plot_button->setEnabled(false);
        p.Printer_Present = 0;
        return false;
    }
    const PrinterFacts f = printers_.CurrentFacts();
    p.Print_Orientation = f.pageWidth > f.pageHeight ? 2 : 1;
    p.Printer_Present = 1;
    const double twipsPerDot = 1440.0 / f.dpi;
    if (twipsPerDot > 1.2) p.Printer_Scale = static_cast<float>(twipsPerDot / 1.2);
    return true;
}

// Item 1 is the first ride log's own title, the last starts a new ride log.
void RW_form::buildRideLogMenu() {
    const Settings& s = session_.settings;
    const int count = std::min(s.RideLog_count, kMaxRideLogs) + 1;
    ResizeRideLogMenu(menus, count);
    for (int i = 1; i <= count; ++i) {
        QString caption;
        if (i == count)
            caption = "Start a New Ridelog";
        else if (i == 1)
            caption = QString::fromStdString(s.RideLog[1]);
        else
            caption = "RideLog for " + QString::fromStdString(s.RideLog[static_cast<size_t>(i)]);
        QAction* item = menus.Menu_RideLog_Option[static_cast<size_t>(i - 1)];
        item->setText(caption);
        item->setVisible(true);
    }
}

void RW_form::hideOptionControls() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             c.Label_frame, c.T_list, c.R_list, c.F_list, c.Route_list, c.Routes_Text, c.Routes_frame,
             c.End_button, c.Undo_button, c.Plot_button, c.Select_button, c.Plan, c.Plan1, c.Profile,
             c.Title_box, c.Roadname_Text, c.Predictions_frame})
        w->hide();
}

void RW_form::loadBackground() {
    // A relative picture path is taken from the home directory, like the data directory.
    std::string path = session_.settings.Background_Picture;
    if (!path.empty() && path[0] != '/' && path[0] != '\\') path = session_.home + path;
    path = ResolvePath(path);
    QPixmap picture(QString::fromStdString(path));
    c.Background->setPixmap(picture);
    c.Background->resize(picture.size());
    c.Background->move((inner_->width() - picture.width()) / 2, (inner_->height() - picture.height()) / 2);
    c.Background->setVisible(backgroundShowable());
    c.Background->lower();
}

bool RW_form::backgroundShowable() const {
    const QPixmap picture = c.Background->pixmap();
    return !picture.isNull() && picture.width() * TwipsPerPixel() >= kMinBackgroundWidth;
}

// The Big window, and the windows of other options, are loaded hidden.
void RW_form::loadWindows() {
    big_->Load();
    big_->hide();
    if (hooks.Load_Hard_Form) hooks.Load_Hard_Form();
    if (hooks.Load_Calc_Form) {
        session_.Opt = kOptCalc;  // its preparation then runs as in the calculations option
        hooks.Load_Calc_Form();
        session_.Opt = kOptNone;
    }
}
