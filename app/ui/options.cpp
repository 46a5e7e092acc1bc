// Starting and ending options, and leaving the program.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "app/settings_file.h"
#include "app/ui/main_window.h"
#include "app/ui/settings_flow.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "platform/picture_box.h"
#include "routes/ui/routes_file_flow.h"

// One option at a time: a menu command starts its option only when none runs.
void RW_form::startOption(const std::function<void()>& hook) {
    if (session_.Opt != kOptNone || !hook) return;
    // The picture belongs to the idle window; an option's controls stand where it was.
    c.Background->hide();
    hook();
    if (session_.Opt == kOptNone && backgroundShowable()) c.Background->show();
}

void RW_form::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (session_.Opt == kOptNone && backgroundShowable()) c.Background->show();
}

// The route options keep the menus disabled until End.
void RW_form::startRouteOption(const std::function<void()>& hook) {
    startOption(hook);
    if (session_.Opt == kOptCreate || session_.Opt == kOptShow) SetOptionMenusEnabled(false);
}

void RW_form::reloadRoutes() {
    if (session_.Opt != kOptNone) End_button_Click();
    if (hooks.Reload_Routes_File) hooks.Reload_Routes_File();
}

void RW_form::rideLogChosen(QAction* action) {
    const auto& items = menus.Menu_RideLog_Option;
    const auto it = std::find(items.begin(), items.end(), action);
    if (it == items.end() || !hooks.RideLog || session_.Opt != kOptNone) return;
    hooks.RideLog(static_cast<int>(it - items.begin()) + 1);
}

void RW_form::End_button_Click() {
    const Session& s = session_;
    // During route creation End finishes the route (picking crossings and the save dialog lead to the
    // save dialog, saving goes on saving).
    const bool finishing =
        s.At(CreateStep::PickNextCrossing) || s.At(CreateStep::SaveDialog) || s.At(CreateStep::Saving);
    if (finishing && hooks.Create_route) {
        if (!s.At(CreateStep::Saving)) session_.Enter(CreateStep::SaveDialog);
        hooks.Create_route();
        return;
    }
    resetAfterEnd();
}

void RW_form::resetAfterEnd() {
    session_.Opt = kOptNone;
    session_.Opt_Step = kStepIdle;
    session_.helpKey = "Contents";
    if (backgroundShowable()) c.Background->show();

    for (QWidget* w : std::initializer_list<QWidget*>{c.Predictions_frame, c.T_list, c.R_list, c.F_list,
                                                      c.Plan, c.Plan1, c.Profile, c.Title_box})
        w->hide();
    Form_size();
    c.T_list->clear();
    c.R_list->clear();
    const LayoutState& m = session_.layout;
    const double tpp = TwipsPerPixel();
    const double innerHeight = inner_->height() * tpp;
    // Down to the split, but never over the prediction panel where the layout had to raise it.
    const int listHeight = static_cast<int>(std::lround((0.667 * innerHeight - 2 * m.Char_Height) / tpp));
    c.T_list->resize(c.T_list->width(), std::min(listHeight, c.T_list->height()));

    c.Label1->setText("Select an option - ");
    c.Label2->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{c.End_button, c.Undo_button, c.Plot_button,
                                                      c.Select_button, c.Route_list, c.Routes_frame})
        w->hide();
    c.Label_frame->show();

    const double planHeight = 0.667 * innerHeight - c.Title_box->height() * tpp;
    c.Plan->resize(c.Plan->width(), static_cast<int>(std::lround(std::max(0.0, planHeight) / tpp)));
    c.End_button->move(static_cast<int>(std::lround(m.Panel_Left / tpp)), c.End_button->y());
    c.Undo_button->setText("Undo");
    SetOptionMenusEnabled(true);
}

bool RW_form::Exit_program() {
    // The routes file is written here first when Routes_Changed is 1; Cancel in its backup question
    // leaves without writing, a failed write keeps the program open.
    if (SaveChangedRoutes(session_, platform_) == RoutesSaveOutcome::Failed) return false;
    if (session_.Settings_Changed == 1) {
        // When the settings cannot be written the program stays open, so that the changes are not lost.
        if (!Write_INI_file(session_, platform_)) return false;
        session_.Settings_Changed = 0;
    }
    endProgram();
    return true;
}
