/*
 * Lays a checkable "To here" tool button over the Plot button's geometry and keeps it there. The
 * constructor builds its menu of way preferences and filters the events of Undo and Plot, so each
 * placement change moves the button again. SetShown records whether the option wants the button,
 * and follow shows it only when it is wanted, Undo is visible and Plot is not. Choosing a menu
 * item stores the preference's name in the settings, and Preference reads it back from there.
 */
#include "routes/ui/route_to_here_bar.h"

#include <QActionGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_host.h"
#include "common/ui/placement_events.h"
#include "routes/route_to_here.h"

namespace {

struct PreferenceItem {
    WayPreference prefer;
    const char* text;
};

// The order of these entries is the order of the menu's items.
const PreferenceItem kItems[] = {{WayPreference::Shortest, "Shortest way"},
                                 {WayPreference::LeastClimbing, "Least climbing"},
                                 {WayPreference::Quiet, "Quiet roads"}};

}  // namespace

RouteToHereBar::RouteToHereBar(OptionHost& host)
    : QObject(host.HostWindow()), host_(host), button_(new QToolButton(host.inner())) {
    button_->setObjectName("ToHere_button");
    button_->setText("To here");
    button_->setCheckable(true);
    button_->setPopupMode(QToolButton::MenuButtonPopup);
    button_->setToolTip("Route to here: a click on the plan (or Ctrl+click) adds the way along the roads");
    auto* menu = new QMenu(button_);
    auto* group = new QActionGroup(menu);
    // The stored name decides which item starts checked; the action group then keeps only one item
    // checked.
    const WayPreference current = PreferenceNamed(host.session().settings.Route_prefer);
    for (const PreferenceItem& item : kItems) {
        QAction* a = menu->addAction(item.text);
        a->setObjectName(QString("Prefer_") + PreferenceName(item.prefer));
        a->setCheckable(true);
        a->setChecked(item.prefer == current);
        group->addAction(a);
        const WayPreference prefer = item.prefer;
        connect(a, &QAction::triggered, this, [this, prefer] { choose(prefer); });
    }
    button_->setMenu(menu);
    button_->hide();
    host.Controls().Undo_button->installEventFilter(this);
    host.Controls().Plot_button->installEventFilter(this);
}

bool RouteToHereBar::Wanted() const {
    // Ctrl counts only while the button is shown; then Ctrl alone asks for a route to here, even
    // with the button up.
    return shown_ && (button_->isChecked() || QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
}

WayPreference RouteToHereBar::Preference() const {
    return PreferenceNamed(host_.session().settings.Route_prefer);
}

void RouteToHereBar::choose(WayPreference prefer) {
    Session& s = host_.session();
    const std::string name = PreferenceName(prefer);
    // Choosing the preference already stored leaves Settings_Changed untouched.
    if (s.settings.Route_prefer == name) return;
    s.settings.Route_prefer = name;
    s.Settings_Changed = 1;
}

void RouteToHereBar::SetShown(bool shown) {
    shown_ = shown;
    // Hiding also lifts the button, so the next showing starts with the mode off.
    if (!shown) button_->setChecked(false);
    follow();
}

bool RouteToHereBar::eventFilter(QObject* watched, QEvent* event) {
    if (ChangesPlacement(event)) follow();
    return QObject::eventFilter(watched, event);
}

void RouteToHereBar::follow() {
    const MainControls& c = host_.Controls();
    button_->setGeometry(c.Plot_button->geometry());
    const bool visible = shown_ && c.Undo_button->isVisible() && !c.Plot_button->isVisible();
    button_->setVisible(visible);
    if (visible) button_->raise();
}
