/*
 * Builds the main window and routes its menu commands and some mouse events to its members. The
 * constructor creates the green drawing area, the controls in it, the menus with their keys and
 * the Big window, then installs event filters and connects the menus, which needs the controls and
 * menus to exist first. Route and calculation commands call through the hooks record, which the
 * option controllers fill in after construction. The ended_ flag, set only by endProgram, decides
 * whether a close from the desktop is accepted.
 */
#include "app/ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <cmath>

#include "app/ui/main_colours.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "platform/char_measure.h"
#include "platform/menu_keys.h"
#include "views/ui/big_window.h"

RW_form::RW_form(Session& session, Platform& platform, Printers& printers, QWidget* parent)
    : QMainWindow(parent), session_(session), platform_(platform), printers_(printers) {
    setObjectName("RW_form");
    setWindowTitle("Routewright - version 3.0");
    inner_ = new QWidget(this);
    inner_->setObjectName("RW_form_area");
    PaintBackground(inner_, kLightGreen);
    setCentralWidget(inner_);
    c = BuildMainControls(inner_);
    // The panel's frames paint their own green, so the background picture never shows through them.
    for (QWidget* frame : std::initializer_list<QWidget*>{c.Routes_frame, c.Sort_by_frame,
                                                          c.Routes_Filter_frame, c.Predictions_frame})
        PaintBackground(frame, kLightGreen);
    menus = BuildMainMenus(menuBar());
    GiveMenuKeys(*this);
    big_ = new BigWindow(this);
    // The drawing area is filtered for resizes and double clicks, Label1 for clicks; see
    // eventFilter.
    inner_->installEventFilter(this);
    c.Label1->installEventFilter(this);
    connectMenus();
    connect(c.End_button, &QPushButton::clicked, this, &RW_form::End_button_Click);
}

RW_form::~RW_form() {
    // The option controllers filter the controls' events. They go first, while this window is still
    // whole: destroying the controls sends focus and child events that a filter would otherwise take
    // to a half-destroyed window.
    QList<QPointer<QObject>> controllers;
    // Children that are not widgets, layouts or actions are taken as the controllers. QPointer
    // guards the list: if deleting one controller deletes another, the later pointer becomes null,
    // and deleting null does nothing.
    for (QObject* child : children())
        if (!child->isWidgetType() && !qobject_cast<QLayout*>(child) && !qobject_cast<QAction*>(child))
            controllers.append(child);
    for (const QPointer<QObject>& controller : controllers) delete controller.data();
}

void RW_form::connectMenus() {
    const MainMenus& m = menus;
    // Exit is ignored while an option runs, that is while Opt is not kOptNone.
    connect(m.Exit_Program, &QAction::triggered, this, [this] {
        if (session_.Opt == kOptNone) Exit_program();
    });
    connect(m.Show_Existing_Route, &QAction::triggered, this,
            [this] { startRouteOption(hooks.Show_Existing_Route); });
    connect(m.Modify_Existing_Route, &QAction::triggered, this,
            [this] { startRouteOption(hooks.Modify_Existing_Route); });
    connect(m.Create_a_New_Route, &QAction::triggered, this,
            [this] { startRouteOption(hooks.Create_a_New_Route); });
    connect(m.Suggest_a_Loop, &QAction::triggered, this, [this] { startRouteOption(hooks.Suggest_a_Loop); });
    connect(m.Import_a_Route, &QAction::triggered, this, [this] { startRouteOption(hooks.Import_a_Route); });
    connect(m.Export_a_Route, &QAction::triggered, this, [this] { startRouteOption(hooks.Export_a_Route); });
    connect(m.Edit_Routes_File, &QAction::triggered, this, &RW_form::Edit_Routes_File);
    connect(m.Reload_Routes_File, &QAction::triggered, this, &RW_form::reloadRoutes);
    connect(m.Routewright_Calculations, &QAction::triggered, this,
            [this] { startOption(hooks.Routewright_Calculations); });
    // One connection covers the whole ride-log menu: rideLogChosen receives the item triggered, so
    // items added later by ResizeRideLogMenu need no connection of their own.
    connect(m.RideLog, &QMenu::triggered, this, &RW_form::rideLogChosen);
    // Index i (0..2) becomes size 1..3; i is captured by value, so each lambda keeps its own.
    for (int i = 0; i < 3; ++i)
        connect(m.Character_size[static_cast<size_t>(i)], &QAction::triggered, this,
                [this, i] { Character_size_Click(i + 1); });
    connect(m.Units_choice[0], &QAction::triggered, this, [this] { Units_Click(UnitSystem::Imperial); });
    connect(m.Units_choice[1], &QAction::triggered, this, [this] { Units_Click(UnitSystem::Metric); });
    connect(m.Edit_Defaults_File, &QAction::triggered, this, &RW_form::Edit_Defaults_File);
    // Search and Contents both clear the help key before opening the help file; only Help on
    // Current Option keeps session_.helpKey.
    connect(m.Search, &QAction::triggered, this, [this] { Show_Help(false); });
    connect(m.Contents, &QAction::triggered, this, [this] { Show_Help(false); });
    connect(m.Help_on_Current_Option, &QAction::triggered, this, [this] { Show_Help(true); });
    connect(m.About_Routewright, &QAction::triggered, this, &RW_form::About_Box);
}

void RW_form::SetOptionMenusEnabled(bool enabled) {
    // Options and Help are not in this list and keep their state.
    for (QMenu* m : {menus.File, menus.RideLog, menus.Calculations, menus.Routes})
        m->menuAction()->setEnabled(enabled);
}

double RW_form::TwipsPerPixel() const {
    return TwipsPerPixelX(*this);
}

// Each edge is converted and rounded on its own, and the size is the difference of the edges: at
// 15 twips per pixel, a rectangle from 100 to 300 twips gives left round(6.67) = 7, right 20 and
// width 13.
QRect RW_form::ToPixels(const TwipsRect& r) const {
    const double tpp = TwipsPerPixel();
    const int left = static_cast<int>(std::lround(r.left / tpp));
    const int top = static_cast<int>(std::lround(r.top / tpp));
    const int right = static_cast<int>(std::lround(r.right() / tpp));
    const int bottom = static_cast<int>(std::lround(r.bottom() / tpp));
    return QRect(left, top, right - left, bottom - top);
}

void RW_form::endProgram() {
    // ended_ is set first, so a close that follows is accepted by closeEvent without running
    // Exit_program again.
    ended_ = true;
    big_->hide();
    hide();
    emit ended();
}

// The window has no close box of its own: closing it from the desktop runs Exit_program, and the window
// stays when that does not end the program.
void RW_form::closeEvent(QCloseEvent* event) {
    // ended_ is read again after Exit_program, so the close is accepted only when the program has
    // really ended.
    if (!ended_) Exit_program();
    if (ended_)
        event->accept();
    else
        event->ignore();
}

bool RW_form::eventFilter(QObject* watched, QEvent* event) {
    // A resize of the drawing area lays the controls out again and still passes the event on; a
    // double click on the area prints and is taken.
    if (watched == inner_ && event->type() == QEvent::Resize) {
        Form_size();
    } else if (watched == inner_ && event->type() == QEvent::MouseButtonDblClick) {
        Print_Form("Print Form", false);
        return true;
    } else if (watched == c.Label1) {
        // A click on Label1 prints; the press is taken so that the release comes back here, and a double
        // click must not print once more.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return true;
        // The release prints only when the pointer is still over Label1, so dragging off cancels;
        // the release is taken either way.
        if (event->type() == QEvent::MouseButtonRelease) {
            if (c.Label1->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                Print_Form(kDefaultTitle, true);
            return true;
        }
    }
    // Other events and watched objects go to the base handler.
    return QMainWindow::eventFilter(watched, event);
}
