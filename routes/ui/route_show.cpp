#include "routes/ui/route_show.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_hooks.h"
#include "common/ui/option_host.h"
#include "platform/picture_box.h"
#include "platform/qt_strings.h"
#include "routes/one_way_legs.h"
#include "routes/route_list.h"
#include "routes/tracing.h"
#include "routes/ui/prediction_panel.h"
#include "routes/ui/route_list_panel.h"
#include "views/ui/route_views.h"

namespace {

constexpr int kTitleLength = 80;         // characters a stored title keeps
constexpr double kTitleWidthShort = 57;  // character widths the title box leaves for the panel

bool isEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A title as the box shows it: trailing blanks left out, so that typing at its end extends the title.
QString shownTitle(const std::string& title) {
    return QString::fromStdString(TrimRight(title));
}

}  // namespace

RouteShow::RouteShow(OptionHost& host, RouteListPanel& list, PredictionPanel& predictions)
    : QObject(host.HostWindow()), host_(host), list_(list), predictions_(predictions) {
    MainControls& c = host.Controls();
    connect(c.Route_list, &QListWidget::itemClicked, this, &RouteShow::routeListClicked);
    connect(c.T_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { tListClicked(host_.Controls().T_list->row(item)); });
    connect(c.Select_button, &QPushButton::clicked, this, &RouteShow::selectClicked);
    // A line chosen with the arrow keys is chosen as a click chooses it.
    connect(c.Route_list, &QListWidget::currentRowChanged, this,
            [this](int row) { keyboardSelection(host_.Controls().Route_list, row); });
    connect(c.T_list, &QListWidget::currentRowChanged, this,
            [this](int row) { keyboardSelection(host_.Controls().T_list, row); });
    for (QWidget* w : std::initializer_list<QWidget*>{c.Route_list, c.T_list, c.Title_box})
        w->installEventFilter(this);
}

void RouteShow::routeListClicked() {
    Session& s = host_.session();
    if (!s.At(ShowStep::Waiting) && !s.At(ShowStep::StoringTitle)) return;
    s.Enter(ShowStep::Chosen);
    if (list_.state().Modify_Flag != 1) {
        ShowSelectedRoute();
        return;
    }
    if (host_.Hooks().Modify_route) host_.Hooks().Modify_route();
    // Modification switches to route building, which is no longer entered for modifying.
    if (s.Opt == kOptCreate) list_.state().Modify_Flag = 0;
    // Without it the clicked line just stays selected.
    if (s.At(ShowStep::Chosen)) s.Enter(ShowStep::Waiting);
}

bool RouteShow::ShowSelectedRoute() {
    Session& s = host_.session();
    const TraceResult trace =
        TraceListedRoute(s.roads, s.routes, s.track, host_.Controls().Route_list->currentRow());
    // The header line traces nothing, and the list waits for the next click.
    s.helpKey = "Show";
    s.Enter(ShowStep::Waiting);
    if (!trace.traced) {
        if (!trace.message.empty())
            host_.platform().dialogs.Message(trace.message, MsgButtons::Ok, MsgIcon::Exclamation,
                                             kDefaultTitle);
        return false;
    }
    showTrace(trace);
    const std::string wrongWay = WrongWayMessage(trace.wrongWay);
    if (!wrongWay.empty())
        host_.platform().dialogs.Message(wrongWay, MsgButtons::Ok, MsgIcon::Exclamation, kDefaultTitle);
    return true;
}

void RouteShow::showTrace(const TraceResult& trace) {
    MainControls& c = host_.Controls();
    const LayoutState& m = host_.session().layout;
    trace_ = trace;
    c.T_list->clear();
    c.T_list->addItems(ToQStringList(ShownListingLines(trace, host_.session().settings.Units)));
    c.T_list->show();
    c.Title_box->setMaxLength(kTitleLength);
    c.Title_box->setText(shownTitle(trace.title));
    // A shown route's title may be edited (Enter stores it) once the rider clicks into it; it takes no
    // focus by itself, so it does not open with its text selected and a caret in it.
    c.Title_box->setReadOnly(false);
    c.Title_box->setFocusPolicy(Qt::ClickFocus);
    c.Title_box->deselect();
    const int shortBy =
        static_cast<int>(std::lround(kTitleWidthShort * m.Char_Width / host_.TwipsPerPixel()));
    c.Title_box->resize(std::max(0, host_.inner()->width() - shortBy), c.Title_box->height());

    for (QWidget* w :
         std::initializer_list<QWidget*>{c.Route_list, c.Routes_frame, c.F_list, c.MapBox, c.Undo_button})
        w->hide();
    // Route building greys the button while it is Reverse; as Select it always works.
    c.Select_button->setText("Select");
    c.Select_button->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{c.Plan, c.Profile, c.Title_box, c.Plot_button,
                                                      c.End_button, c.Select_button})
        w->show();
    c.Label1->setText("Show existing route ---");
    c.Label2->setText("Plot, End, or select another route.");
    Draw_Route_Views(host_);
    predictions_.Show(trace.milesText, trace.climbingText);
}

void RouteShow::UnitsChanged() {
    MainControls& c = host_.Controls();
    if (host_.session().Opt != kOptShow) return;
    list_.Relist();
    if (c.T_list->isHidden() || trace_.lines.empty()) return;
    const int row = c.T_list->currentRow();
    const QSignalBlocker quiet(c.T_list);
    c.T_list->clear();
    c.T_list->addItems(ToQStringList(ShownListingLines(trace_, host_.session().settings.Units)));
    c.T_list->setCurrentRow(row);
}

// Enter (or Tab) in the title box stores the title; the route's list line follows.
void RouteShow::storeTitle() {
    Session& s = host_.session();
    s.Enter(ShowStep::StoringTitle);
    s.helpKey = "Show";
    const auto line = StoreRouteTitle(s, host_.Controls().Title_box->text().toStdString());
    s.Enter(ShowStep::Waiting);
    if (!line) return;
    const int row = list_.RowOf(s.track.Cur_Route);
    if (QListWidgetItem* item = host_.Controls().Route_list->item(row))
        item->setText(QString::fromStdString(*line));
    list_.SelectRow(row);
}

void RouteShow::selectClicked() {
    Session& s = host_.session();
    MainControls& c = host_.Controls();
    if (!s.At(ShowStep::Waiting) && !s.At(ShowStep::StoringTitle)) return;
    for (QWidget* w : std::initializer_list<QWidget*>{c.Plan, c.Profile, c.Title_box, c.Plot_button,
                                                      c.Select_button, c.T_list, c.Predictions_frame})
        w->hide();
    // The route shown, not the row number: after an import the rebuilt list holds more lines.
    const int route = s.track.Cur_Route;
    c.Route_list->show();
    c.Routes_frame->show();
    s.Enter(ShowStep::Listing);
    list_.Build();
    list_.SelectRow(list_.RowOf(route));
    list_.TakeFocus();
}

void RouteShow::tListClicked(int row) {
    Session& s = host_.session();
    if (!s.At(ShowStep::Waiting)) return;
    // The listing as traced, in miles and feet, whatever units the lines show.
    const auto pick = PickListingLine(trace_.lines, row);
    if (!pick) return;
    predictions_.Show(pick->milesText, pick->climbingText);
    Locate_On_Views(host_, static_cast<float>(pick->markDist));
}

// True when the key is taken here and must not reach the box.
bool RouteShow::titleKey(int key) {
    const Session& s = host_.session();
    if (s.Opt != kOptShow && s.Opt != kOptCreate) return false;
    if (key == Qt::Key_Backspace) {
        host_.Controls().Title_box->clear();
        return true;
    }
    const bool store = isEnterKey(key) || key == Qt::Key_Tab;
    if (!store || !s.At(ShowStep::Waiting)) return false;
    storeTitle();
    return key != Qt::Key_Tab;  // Tab still moves on to the next control
}

void RouteShow::keyboardSelection(QObject* list, int row) {
    if (!movedByKey_ || row < 0) return;
    // Modifying hands the route to the builder at once: there the arrow keys only move, Enter chooses.
    if (list == host_.Controls().Route_list && list_.state().Modify_Flag == 1) return;
    if (list == host_.Controls().Route_list)
        routeListClicked();
    else
        tListClicked(row);
}

namespace {

bool isNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool RouteShow::eventFilter(QObject* watched, QEvent* event) {
    MainControls& c = host_.Controls();
    const Session& s = host_.session();
    // The list moves its current row while it handles the key, right after this filter lets it pass.
    if ((watched == c.Route_list || watched == c.T_list) && event->type() == QEvent::KeyPress &&
        isNavigationKey(static_cast<QKeyEvent*>(event)->key())) {
        movedByKey_ = true;
        QTimer::singleShot(0, this, [this] { movedByKey_ = false; });
    }
    if (watched == c.Title_box && event->type() == QEvent::KeyPress)
        return titleKey(static_cast<QKeyEvent*>(event)->key());
    // Typing that was not stored gives way to the stored title.
    if (watched == c.Title_box && event->type() == QEvent::FocusOut && s.At(ShowStep::Waiting))
        c.Title_box->setText(shownTitle(s.track.Title_Text));
    const bool enter = event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(event)->key());
    if (enter && watched == c.Route_list) {
        routeListClicked();
        return true;
    }
    if (enter && watched == c.T_list) {
        tListClicked(c.T_list->currentRow());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
