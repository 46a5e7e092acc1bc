/*
 * Runs the route builder on the main window: choosing an area, a start road and a start crossroad,
 * then adding crossroads one by one, with Undo, Reverse, route-to-here picks, modifying a stored
 * route, showing suggested loops and saving. All building state lives in the Session (the option,
 * the current CreateStep and `s.building`). Each handler first checks the step, enters a "picked"
 * step while it works, then enters the next waiting step or falls back to the one it came from.
 * Plan and map pointer events become twips and then road coordinates. The crossroad and route
 * lists are refilled from the BuildLists that each builder call returns.
 */
#include "routes/ui/route_build.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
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
#include "routes/route_builder.h"
#include "routes/route_list.h"
#include "routes/route_picking.h"
#include "routes/route_text.h"
#include "routes/route_to_here.h"
#include "routes/routes_file.h"
#include "routes/ui/route_list_panel.h"
#include "routes/ui/route_show.h"
#include "routes/ui/route_to_here_bar.h"
#include "routes/ui/routes_file_flow.h"
#include "routes/ui/save_route_form.h"
#include "views/draw/build_marks.h"
#include "views/track_extents.h"
#include "views/ui/picture_drawing.h"
#include "views/ui/route_views.h"

namespace {

// While a route is built the title line shows hints and names: display text, with no caret, no
// selection and no keyboard focus.
void TitleAsDisplay(QLineEdit* title) {
    title->setReadOnly(true);
    title->setFocusPolicy(Qt::NoFocus);
    title->deselect();
    // Changing the focus policy does not take away focus the box already holds, so it is cleared
    // here.
    if (title->hasFocus()) title->clearFocus();
}

// Palette indices for the drawing calls: yellow marks the road or crossroad under the cursor,
// black repaints a road the cursor left, and light grey or magenta repaint a crossroad highlight
// being removed.
constexpr int kYellow = 14;
constexpr int kBlack = 0;
constexpr int kLightGrey = 7;
constexpr int kMagenta = 13;

// An entry that ValidEntry rejects gives an empty name, so a hover label shows blank rather than
// reading Road at that index.
QString nameOf(const Session& s, int entry) {
    if (!s.roads.ValidEntry(entry)) return QString();
    return QString::fromStdString(TrimRight(s.roads.Road[static_cast<size_t>(entry)].Name));
}

// These are the steps at which the builder waits for a pick. Plan moves and presses at any other
// step do nothing.
bool waitingStep(const Session& s) {
    return s.At(CreateStep::PickArea) || s.At(CreateStep::PickStartRoad) ||
           s.At(CreateStep::PickStartCrossing) || s.At(CreateStep::PickNextCrossing);
}

// A reversed or loaded route may ride one-way roads the wrong way; it stays as it is, and the rider is told.
void warnWrongWay(Platform& platform, const BuildLists& lists, const char* title) {
    const std::string text = WrongWayMessage(lists.wrongWay);
    // When the message comes back empty, no dialog is shown.
    if (!text.empty()) platform.dialogs.Message(text, MsgButtons::Ok, MsgIcon::Exclamation, title);
}

}  // namespace

// The save form's answers steer the steps. Yes enters Saving and No returns to idle, and both then
// hand over to the host's End button handler. Cancel goes back to picking the next crossroad, so
// the route under construction carries on.
RouteBuild::RouteBuild(OptionHost& host, RouteListPanel& list, RouteShow& show)
    : QObject(host.HostWindow()), host_(host), list_(list), show_(show), toHere_(new RouteToHereBar(host)) {
    MainControls& c = host.Controls();
    saveForm = new Save_Route_Form(host.HostWindow());
    saveForm->onYes = [this] {
        host_.session().Enter(CreateStep::Saving);
        host_.End_button_Click();
    };
    saveForm->onNo = [this] {
        host_.session().Opt_Step = kStepIdle;
        host_.End_button_Click();
    };
    saveForm->onCancel = [this] { host_.session().Enter(CreateStep::PickNextCrossing); };

    // A button release only hides the name label; the choice itself is made on the press.
    connect(c.Plan, &PictureBox::mouseMoved, this, [this](QPoint at, Qt::MouseButtons) { PlanMoved(at); });
    connect(c.Plan, &PictureBox::mousePressed, this, [this](QPoint at, Qt::MouseButton) { PlanPressed(at); });
    connect(c.Plan, &PictureBox::mouseReleased, this,
            [this](QPoint, Qt::MouseButton) { host_.Controls().PopUp->hide(); });
    // A click on a crossroad goes through CrossroadPicked, which acts only at the two crossroad
    // steps.
    connect(c.T_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { CrossroadPicked(host_.Controls().T_list->row(item)); });
    connect(c.Undo_button, &QPushButton::clicked, this, &RouteBuild::Undo);
    connect(c.Select_button, &QPushButton::clicked, this, &RouteBuild::Reverse);
    // The filter gives the hints on Enter, hides the labels when the plan loses focus, and turns
    // Enter or Space in the crossroad list into a choice.
    for (QWidget* w :
         std::initializer_list<QWidget*>{c.T_list, c.Select_button, c.Undo_button, c.End_button, c.Plan})
        w->installEventFilter(this);
    // Without tracking, only drags would reach PlanMoved, and hovering over areas, roads and
    // crossroads would not work.
    c.Plan->setMouseTracking(true);
    // The name label follows the cursor: it must never catch the moves and clicks meant for the plan.
    for (QLineEdit* label : {c.PopUp, c.Roadname_Text}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setFocusPolicy(Qt::NoFocus);
        label->setReadOnly(true);
    }

    OptionHooks& hooks = host.Hooks();
    hooks.Create_a_New_Route = [this] { Start(); };
    hooks.Modify_route = [this] { Modify(); };
    hooks.Create_route = [this] { Finish(); };
    // The map covers the plan: its moves and clicks choose what lies under them on the plan.
    hooks.Map_Pointer = [this](int px, int py, double planX, double planY, bool press) {
        // The map position is already in plan twips; twips() returns it for the length of this one
        // call. It is reset afterwards so later plan events convert pixels again.
        mapPick_ = Twips{planX, planY};
        if (press)
            PlanPressed(QPoint(px, py));
        else
            PlanMoved(QPoint(px, py));
        mapPick_.reset();
    };
}

// --- geometry and the name label ----------------------------------------------------------------

RouteBuild::Twips RouteBuild::twips(QPoint at) const {
    // Pixels become twips by scaling: at 15 twips per pixel, the point (10, 20) gives (150, 300).
    if (mapPick_) return *mapPick_;
    const double tpp = host_.TwipsPerPixel();
    return {at.x() * tpp, at.y() * tpp};
}

void RouteBuild::showPopUp(QPoint at, const QString& text) {
    MainControls& c = host_.Controls();
    const LayoutState& m = host_.session().layout;
    const double tpp = host_.TwipsPerPixel();
    c.PopUp->setText(text);
    // The label is two average character widths wider than the text, so the text does not touch
    // its edges.
    const int w =
        c.PopUp->fontMetrics().horizontalAdvance(text) + c.PopUp->fontMetrics().averageCharWidth() * 2;
    c.PopUp->resize(w, c.PopUp->sizeHint().height());
    // The layout's character size is in twips; dividing by twips per pixel gives the offset in
    // pixels. A Char_Width of 120 at 15 twips per pixel is 8 pixels to the right of the cursor.
    const int cw = static_cast<int>(std::lround(m.Char_Width / tpp));
    const int ch = static_cast<int>(std::lround(1.5 * m.Char_Height / tpp));
    // Beside and below the cursor, but never past the plan's edges.
    const int left = std::max(0, std::min(at.x() + cw, c.Plan->width() - c.PopUp->width()));
    // The bottom limit leaves one more offset of room, so the label stays clear of the plan's
    // lower edge.
    const int top = std::max(0, std::min(at.y() + ch, c.Plan->height() - c.PopUp->height() - ch));
    c.PopUp->move(left, top);
    c.PopUp->show();
    c.PopUp->raise();
}

// The title box ends where the buttons begin, so none of it shows between them.
void RouteBuild::fitTitleBox() {
    MainControls& c = host_.Controls();
    // max(0, …) keeps the width from going negative before the button has been placed.
    c.Title_box->resize(std::max(0, c.Select_button->x()), c.Title_box->height());
}

// The road network as the step shows it, fitted anew; `buildingOn` adds the start road in red.
void RouteBuild::drawNetwork(bool buildingOn) {
    Session& s = host_.session();
    DrawNetworkOnPlan(*host_.Controls().Plan, s, buildingOn);
    // The map is told after every network redraw, so it shows the same roads as the plan.
    mapRoadsChanged();
}

void RouteBuild::mapRoadsChanged() {
    // The hook may be unset; then the call is skipped.
    if (host_.Hooks().Map_Roads_Changed) host_.Hooks().Map_Roads_Changed();
}

void RouteBuild::planFull() {
    MainControls& c = host_.Controls();
    fitTitleBox();
    const int top = c.Title_box->height();
    // The plan takes the whole inner area below the title box; the height of at least 1 keeps the
    // picture box from being empty.
    c.Plan->setGeometry(0, top, host_.inner()->width(), std::max(1, host_.inner()->height() - top));
    FitPictureToBox(*c.Plan);
}

void RouteBuild::planSplit() {
    MainControls& c = host_.Controls();
    fitTitleBox();
    const double tpp = host_.TwipsPerPixel();
    const LayoutState& m = host_.session().layout;
    const int top = c.Title_box->height();
    // The plan takes about two thirds of the inner height, less the title. With an inner height of
    // 600 and a title of 30, lround(400.2) − 30 gives 370. Its width runs to Panel_Left, converted
    // from twips.
    const int height = static_cast<int>(std::lround(0.667 * host_.inner()->height())) - top;
    c.Plan->setGeometry(0, top, static_cast<int>(std::lround(m.Panel_Left / tpp)), std::max(1, height));
    FitPictureToBox(*c.Plan);
}

// --- the steps ---------------------------------------------------------------------------------------

void RouteBuild::Start() {
    Session& s = host_.session();
    graph_.reset();  // the region may have been imported again since
    toHere_->SetShown(false);
    s.helpKey = "Create";
    // The route limit is checked before any step is entered, so a refusal leaves the session as it
    // was.
    if (s.routes.Route_Count() >= kMaxRoutes) {
        host_.platform().dialogs.Message(TooManyRoutesText(), MsgButtons::Ok, MsgIcon::Information,
                                         "Create_Route");
        return;
    }
    s.Enter(CreateStep::Starting);
    // The builder's figures follow the units set at the start; UnitsChanged updates them later.
    s.building.units = s.settings.Units;
    // The option menus stay off until the building ends, so no other option can start over it.
    host_.SetOptionMenusEnabled(false);
    MainControls& c = host_.Controls();
    c.Background->hide();
    c.Label_frame->show();
    showOverview();
    if (host_.Hooks().Show_Map) host_.Hooks().Show_Map();
    c.Select_button->setText("Reverse");
    for (QWidget* w : std::initializer_list<QWidget*>{c.End_button, c.Undo_button, c.Select_button})
        w->show();
    // Reverse stays off until showLists finds a route with distance.
    c.Select_button->setEnabled(false);
}

// Resets the builder to an empty route and the whole road map, then waits for an area. Start uses
// it, and so do Undo from the start-road step and backToStartRoad when the area is no longer
// valid.
void RouteBuild::showOverview() {
    Session& s = host_.session();
    MainControls& c = host_.Controls();
    for (QWidget* w : std::initializer_list<QWidget*>{c.Profile, c.R_list, c.T_list, c.Predictions_frame})
        w->hide();
    planFull();
    c.Plan->show();
    ShowAllRoads(s.roads);
    s.views.View_Mode = 1;
    // Choosing the area starts from nothing.
    s.building.Work_Pts.clear();
    s.building.track.Clear();
    s.building.track.Cur_Road = 0;
    highlightedRoad_ = 0;
    drawNetwork(false);
    c.Label1->setText("Move cursor to select an area.");
    c.Title_box->setText("Move cursor to select an area.");
    TitleAsDisplay(c.Title_box);
    c.Title_box->show();
    c.Label2->setText("Click mouse to select.");
    c.Undo_button->setEnabled(false);
    s.Enter(CreateStep::PickArea);
}

// At PickStartCrossing and PickNextCrossing, moves highlight the crossroad nearest the cursor.
void RouteBuild::PlanMoved(QPoint at) {
    Session& s = host_.session();
    if (s.Opt != kOptCreate || !waitingStep(s)) return;
    if (s.At(CreateStep::PickArea))
        hoverArea(at, false);
    else if (s.At(CreateStep::PickStartRoad))
        hoverRoad(at);
    else
        hoverCrossroad(at);
}

// Each branch enters its "picked" step before acting, so a repeated event during the work finds no
// waiting step. A crossroad press uses Highlight_Line, which hoverCrossroad has just set for this
// point or left as it was when nothing was near.
void RouteBuild::PlanPressed(QPoint at) {
    Session& s = host_.session();
    if (s.Opt != kOptCreate || !waitingStep(s)) return;
    if (s.At(CreateStep::PickArea)) {
        s.Enter(CreateStep::AreaPicked);
        hoverArea(at, true);
    } else if (s.At(CreateStep::PickStartRoad)) {
        hoverRoad(at);
        s.Enter(CreateStep::StartRoadPicked);
        chooseStartRoad();
    } else if (s.At(CreateStep::PickNextCrossing) && toHere_->Wanted()) {
        routeToHere(at);
    } else {
        hoverCrossroad(at);
        chooseCrossroad(s.building.Highlight_Line);
    }
}

void RouteBuild::hoverArea(QPoint at, bool chosen) {
    Session& s = host_.session();
    MainControls& c = host_.Controls();
    std::vector<MapPos> centres;
    for (const AreaRecord& a : s.roads.Area)
        centres.push_back({To_Plan_X(s.views, a.Center_X), To_Plan_Y(s.views, a.Center_Y)});
    const Twips t = twips(at);
    // NearestOf counts from 1, and 0 means no centre, hence the k − 1 below. Area centres are put
    // into plan coordinates so they compare with the cursor in twips.
    const int k = NearestOf(centres, {t.x, t.y});
    if (k == 0) return;
    const AreaRecord& area = s.roads.Area[static_cast<size_t>(k - 1)];
    c.Title_box->setText(QString::fromStdString(AreaHoverText(area)));
    showPopUp(at, QString::fromStdString(TrimRight(area.Name)));
    if (!chosen) return;
    // Cur_Area keeps the same 1-based number, which hoverRoad and backToStartRoad check against
    // Area_Count.
    s.building.Cur_Area = k;
    ShowArea(s.roads, area);
    drawNetwork(false);
    c.Label1->setText(QString::fromStdString(AreaChosenText(area)));
    c.Label2->setText("Move cursor to select starting road.");
    c.Undo_button->setEnabled(true);
    s.building.track.Next_Road = 0;
    s.building.track.Cur_Road = 0;
    highlightedRoad_ = 0;
    s.Enter(CreateStep::PickStartRoad);
}

void RouteBuild::hoverRoad(QPoint at) {
    Session& s = host_.session();
    const int k = s.building.Cur_Area;
    // The road search is limited to the chosen area; without a valid area, nothing is highlighted.
    if (k < 1 || k > s.roads.Area_Count()) return;
    const Twips t = twips(at);
    // Plan coordinates go back to road coordinates, with y scaled by XYFACTOR as the road search
    // expects.
    const MapPos pos{From_Plan_X(s.views, t.x), From_Plan_Y(s.views, t.y) * s.roads.XYFACTOR};
    const int road =
        Find_Near_Road2(s.roads, s.roads.Area[static_cast<size_t>(k - 1)], s.roads.XYFACTOR, pos);
    if (road == 0) return;
    showPopUp(at, nameOf(s, road));
    if (road == highlightedRoad_) return;
    // Only the road left and the road reached are drawn again: hovering stays quick on a large map.
    host_.Controls().Title_box->setText(nameOf(s, road));
    const int old = highlightedRoad_;
    // The lambda captures the old and new road by value, since highlightedRoad_ changes right
    // after the draw call.
    DrawOnPlan(*host_.Controls().Plan, s, [&s, old, road](Canvas& canvas, const DrawBox& box) {
        if (old != 0) DrawRoadInColour(canvas, box, s, old, kBlack, 1);
        DrawRoadInColour(canvas, box, s, road, kYellow, 1);
    });
    highlightedRoad_ = road;
    // Cur_Road is what chooseStartRoad reads when the press follows this hover.
    s.building.track.Cur_Road = road;
}

void RouteBuild::chooseStartRoad() {
    Session& s = host_.session();
    const int road = s.building.track.Cur_Road;
    // A road without points cannot be started on; the step goes back to waiting for a start road.
    if (!s.roads.HasPoints(road)) {
        host_.platform().dialogs.Message("This road has no data available.", MsgButtons::Ok, MsgIcon::None,
                                         kDefaultTitle);
        s.Enter(CreateStep::PickStartRoad);
        return;
    }
    MainControls& c = host_.Controls();
    planSplit();
    c.Profile->show();
    c.Profile->clear();
    c.T_list->show();
    c.PopUp->hide();
    startRoadListing(road);
}

void RouteBuild::startRoadListing(int road) {
    Session& s = host_.session();
    toHere_->SetShown(false);
    MainControls& c = host_.Controls();
    // StartOnRoad fills the track and builder for the start road and returns the lists to show.
    // drawNetwork(true) then adds that road in red.
    const BuildLists lists = StartOnRoad(s.roads, s.building.track, s.building, road);
    s.views.View_Mode = 1;
    drawNetwork(true);
    c.Undo_button->setEnabled(true);
    c.Undo_button->show();
    showLists(lists);
    c.R_list->show();
    c.Label1->setText("Starting on " + nameOf(s, road));
    c.Label2->setText("Select a Crossroad to start at - ");
    s.Enter(CreateStep::PickStartCrossing);
}

void RouteBuild::hoverCrossroad(QPoint at) {
    Session& s = host_.session();
    RouteBuilder& b = s.building;
    // Until a second work point exists, the crossroads come from the start road, which is work
    // point 0. An empty route gives road 0, which HasPoints rejects.
    const int road =
        b.Work_Count() >= 2 ? s.building.track.Cur_Road : (b.Work_Pts.empty() ? 0 : b.Work_Pts[0]);
    if (!s.roads.HasPoints(road)) return;
    const Twips t = twips(at);
    const MapPos pos{From_Plan_X(s.views, t.x), From_Plan_Y(s.views, t.y) * s.roads.XYFACTOR};
    const auto pick = Find_Near_Checkpoint(s.roads, road, pos);
    if (!pick) return;
    showPopUp(at, nameOf(s, pick->entry));
    if (pick->line == b.Highlight_Line) return;
    MainControls& c = host_.Controls();
    {
        const QSignalBlocker quiet(c.T_list);  // a selection made here is no choice
        c.T_list->setCurrentRow(pick->line);
    }
    // The previous highlight is repainted before the new one is drawn, so only one crossroad stays
    // yellow.
    unhighlight();
    c.Title_box->setText(nameOf(s, pick->entry));
    const int entry = pick->entry;
    const int point = pick->point;
    DrawOnPlan(*c.Plan, s, [&s, entry, road, point](Canvas& canvas, const DrawBox& box) {
        // A crossroad that is itself a road with points is drawn whole; otherwise a square marks
        // its point on the current road.
        if (s.roads.HasPoints(entry))
            DrawRoadInColour(canvas, box, s, entry, kYellow, 1);
        else
            DrawPlaceSquare(canvas, box, s, road, point, kYellow);
    });
    b.Highlight_Line = pick->line;
    b.Highlight_Road = road;
    b.Highlight_Pt = pick->point;
}

void RouteBuild::unhighlight() {
    Session& s = host_.session();
    RouteBuilder& b = s.building;
    // Highlight_Line 0 means nothing is highlighted. The point is range-checked (1..Npts) before
    // it is read from the road.
    if (b.Highlight_Line == 0 || !s.roads.HasPoints(b.Highlight_Road)) return;
    const RoadEntry& road = s.roads.Road[static_cast<size_t>(b.Highlight_Road)];
    if (b.Highlight_Pt < 1 || b.Highlight_Pt > road.Npts()) return;
    const int entry = road.Point(b.Highlight_Pt).Id;
    const int onRoad = b.Highlight_Road, point = b.Highlight_Pt;
    DrawOnPlan(*host_.Controls().Plan, s, [&s, entry, onRoad, point](Canvas& canvas, const DrawBox& box) {
        if (s.roads.HasPoints(entry))
            DrawRoadInColour(canvas, box, s, entry, kLightGrey, 1);
        else if (entry > 1)
            DrawPlaceSquare(canvas, box, s, onRoad, point, kMagenta);
    });
    b.Highlight_Line = 0;
}

void RouteBuild::CrossroadPicked(int line) {
    const Session& s = host_.session();
    // List clicks outside the crossroad steps are ignored.
    if (s.At(CreateStep::PickStartCrossing) || s.At(CreateStep::PickNextCrossing)) chooseCrossroad(line);
}

void RouteBuild::chooseCrossroad(int line) {
    Session& s = host_.session();
    // The step left at the end depends on whether this is the start crossroad or a following one.
    const bool first = s.At(CreateStep::PickStartCrossing);
    const CreateStep waiting = first ? CreateStep::PickStartCrossing : CreateStep::PickNextCrossing;
    s.Enter(first ? CreateStep::StartCrossingPicked : CreateStep::NextCrossingPicked);
    MainControls& c = host_.Controls();
    const Choice choice = ChooseCrossroad(s.roads, s.building.track, s.building, line);
    // When the crossroad is not added, a dialog appears only for Refused. The list selection goes
    // back to the current position on the current road, and the waiting step is entered again.
    if (choice.outcome != ChoiceOutcome::Added) {
        if (choice.outcome == ChoiceOutcome::Refused)
            host_.platform().dialogs.Message(choice.lists.message, MsgButtons::Ok, MsgIcon::Exclamation,
                                             "Create_route");
        const QSignalBlocker quiet(c.T_list);
        c.T_list->setCurrentRow(CrossroadLine(s.roads.Road[static_cast<size_t>(s.building.track.Cur_Road)],
                                              s.building.track.Cur_Pt));
        s.Enter(waiting);
        return;
    }
    c.PopUp->hide();
    showLists(choice.lists);
    enterCrossroadStep("Select the next Crossroad, or End - ");
}

void RouteBuild::routeToHere(QPoint at) {
    Session& s = host_.session();
    // The road graph is built on the first route-to-here pick and kept until Start, Modify or
    // ShowProposal drops it.
    if (!graph_) graph_ = std::make_unique<RoadGraph>(s.roads);
    const Twips t = twips(at);
    const MapPos pos{From_Plan_X(s.views, t.x), From_Plan_Y(s.views, t.y) * s.roads.XYFACTOR};
    const auto spot = NearestSpot(*graph_, s.roads, pos);
    if (!spot) return;
    s.Enter(CreateStep::NextCrossingPicked);
    // The crossroad highlight goes before the route changes, while Highlight_Road and Highlight_Pt
    // still describe it.
    unhighlight();
    const Choice choice =
        RouteToHere(s.roads, s.building.track, s.building, *graph_, *spot, toHere_->Preference());
    if (choice.outcome != ChoiceOutcome::Added) {
        if (choice.outcome == ChoiceOutcome::Refused)
            host_.platform().dialogs.Message(choice.lists.message, MsgButtons::Ok, MsgIcon::Exclamation,
                                             "Create_route");
        s.Enter(CreateStep::PickNextCrossing);
        return;
    }
    host_.Controls().PopUp->hide();
    showLists(choice.lists);
    enterCrossroadStep("Select the next Crossroad, or End - ");
}

void RouteBuild::showLists(const BuildLists& lists) {
    MainControls& c = host_.Controls();
    // The list rows are replaced, so a stored highlight line would no longer match a row.
    host_.session().building.Highlight_Line = 0;
    const QSignalBlocker quietR(c.R_list);
    const QSignalBlocker quietT(c.T_list);
    c.R_list->clear();
    c.R_list->addItems(ToQStringList(lists.R_list));
    // The last row of the road list is selected, so the newest leg is the one in view.
    c.R_list->setCurrentRow(c.R_list->count() - 1);
    c.T_list->clear();
    c.T_list->addItems(ToQStringList(lists.T_list));
    c.T_list->setCurrentRow(lists.T_line);
    if (!lists.Label1.empty()) c.Label1->setText(QString::fromStdString(lists.Label1));
    // Reverse is offered only once the route has some distance.
    c.Select_button->setEnabled(lists.miles > 0);
}

void RouteBuild::redrawViews() {
    Session& s = host_.session();
    MainControls& c = host_.Controls();
    // With more than one track point, the full plan and profile are drawn.
    if (TrackPointCount(s.building.track) > 1) {
        Draw_Route_Views(host_);
        return;
    }
    // Only the start point: the start road on the road network with the start marked, no profile yet.
    c.Profile->clear();
    drawNetwork(true);
    PlanOptions options;
    options.buildingRoute = true;
    DrawPicture(*c.Plan, s, ViewPicture::Plan, options);
}

// All the ways a route grows or changes end here: views redrawn, map told, step back to
// PickNextCrossing and the route-to-here bar shown.
void RouteBuild::enterCrossroadStep(const QString& label2) {
    Session& s = host_.session();
    MainControls& c = host_.Controls();
    s.views.View_Mode = 1;
    redrawViews();
    mapRoadsChanged();
    c.Label2->setText(label2);
    s.Enter(CreateStep::PickNextCrossing);
    toHere_->SetShown(true);
}

// --- Undo, Reverse, Modify ------------------------------------------------------------------------

void RouteBuild::Undo() {
    Session& s = host_.session();
    if (s.Opt != kOptCreate) return;
    MainControls& c = host_.Controls();
    // Undo goes back one step: from the start road to the area overview, and from the start
    // crossroad to the start road.
    if (s.At(CreateStep::PickStartRoad)) {
        showOverview();
    } else if (s.At(CreateStep::PickStartCrossing)) {
        backToStartRoad();
    } else if (s.At(CreateStep::PickNextCrossing) && s.building.Work_Count() <= 2) {
        c.Profile->clear();
        c.R_list->clear();
        startRoadListing(s.building.Work_Pts.empty() ? s.building.track.Cur_Road : s.building.Work_Pts[0]);
    } else if (s.At(CreateStep::PickNextCrossing)) {
        // Otherwise the last crossroad is removed and Label2 keeps its current prompt.
        showLists(UndoLastCrossroad(s.roads, s.building.track, s.building));
        enterCrossroadStep(c.Label2->text());
    }
}

// Back to choosing the start road in the same area, as if its centre had been clicked.
void RouteBuild::backToStartRoad() {
    Session& s = host_.session();
    MainControls& c = host_.Controls();
    for (QWidget* w : std::initializer_list<QWidget*>{c.Profile, c.R_list, c.T_list}) w->hide();
    planFull();
    ShowAllRoads(s.roads);
    s.views.View_Mode = 1;
    drawNetwork(false);
    const int k = s.building.Cur_Area;
    if (k < 1 || k > s.roads.Area_Count()) {
        showOverview();
        return;
    }
    const AreaRecord& area = s.roads.Area[static_cast<size_t>(k - 1)];
    // The area centre in twips is divided into pixels, so twips() in hoverArea gives back about
    // the same centre.
    const QPoint centre(
        static_cast<int>(std::lround(To_Plan_X(s.views, area.Center_X) / host_.TwipsPerPixel())),
        static_cast<int>(std::lround(To_Plan_Y(s.views, area.Center_Y) / host_.TwipsPerPixel())));
    // AreaPicked then a chosen hoverArea run the same path as a click, ending at PickStartRoad.
    s.Enter(CreateStep::AreaPicked);
    hoverArea(centre, true);
    c.PopUp->hide();
}

void RouteBuild::Reverse() {
    Session& s = host_.session();
    // Reverse needs at least three work points and a step that waits for the next crossroad.
    if (!s.At(CreateStep::PickNextCrossing) || s.building.Work_Count() < 3) return;
    const BuildLists lists = ReverseRoute(s.roads, s.building.track, s.building);
    showLists(lists);
    warnWrongWay(host_.platform(), lists, "Create_route");
    enterCrossroadStep("Select the next Crossroad, or End - ");
}

void RouteBuild::Modify() {
    Session& s = host_.session();
    graph_.reset();
    toHere_->SetShown(false);
    s.helpKey = "Modify Route";
    const int row = host_.Controls().Route_list->currentRow();
    const auto& order = s.routes.Route_Order;
    // Row 0 of the route list is the "< Available Routes >" line, so only rows from 1 name a
    // route; anything else gives index 0.
    const int index = row >= 1 && row < static_cast<int>(order.size()) ? order[static_cast<size_t>(row)] : 0;
    if (index == 0) {
        // With no route selected, the show option waits and nothing is loaded.
        s.Enter(ShowStep::Waiting);
        return;
    }
    if (s.routes.Route_Count() >= kMaxRoutes) {
        host_.platform().dialogs.Message(TooManyRoutesText(), MsgButtons::Ok, MsgIcon::Information,
                                         "Modify_Route");
        return;
    }
    s.Enter(CreateStep::PickNextCrossing);
    s.building.units = s.settings.Units;
    const BuildLists lists = LoadRouteForModify(s.roads, s.building.track, s.building, s.routes, index);
    // The route being modified, not the one shown before it.
    showBuilder(lists, QString::fromStdString(TrimRight(s.routes.At(index).Title)));
    // The loader's message is shown only when the route could not be traced.
    if (!lists.traced && !lists.message.empty())
        host_.platform().dialogs.Message(lists.message, MsgButtons::Ok, MsgIcon::Exclamation, "Modify_Route");
    warnWrongWay(host_.platform(), lists, "Modify_Route");
    enterCrossroadStep("Select the next Crossroad, Undo, or End - ");
}

// The builder's controls around a route loaded whole (a stored route to modify, a suggested loop).
void RouteBuild::showBuilder(const BuildLists& lists, const QString& title) {
    MainControls& c = host_.Controls();
    for (QWidget* w : std::initializer_list<QWidget*>{c.Route_list, c.Routes_frame, c.F_list, c.MapBox,
                                                      c.Predictions_frame, c.Plot_button})
        w->hide();
    c.Title_box->setText(title);
    TitleAsDisplay(c.Title_box);
    c.Title_box->show();
    planSplit();
    for (QWidget* w : std::initializer_list<QWidget*>{c.Plan, c.Profile, c.R_list, c.T_list, c.Undo_button,
                                                      c.Select_button, c.End_button})
        w->show();
    c.Select_button->setText("Reverse");
    c.Undo_button->setEnabled(true);
    showLists(lists);
    c.Select_button->setEnabled(true);
}

// --- Suggested loops --------------------------------------------------------------------------------

void RouteBuild::ShowProposal(const std::vector<int16_t>& pts, const QString& title) {
    Session& s = host_.session();
    // Acts only with no option running or with a proposal already shown. Next and Previous can
    // then replace a proposal, but a route being built is never overwritten.
    if (s.Opt != kOptNone && !s.At(CreateStep::Starting)) return;
    graph_.reset();
    toHere_->SetShown(false);
    s.helpKey = "Create";
    s.Enter(CreateStep::Starting);  // no plan or list handler acts at this step
    host_.SetOptionMenusEnabled(false);
    host_.Controls().Background->hide();
    s.building.Work_Pts.assign(pts.begin(), pts.end());
    // The route end marker is stripped, so Work_Pts holds only crossroads for RebuildRoute.
    if (!s.building.Work_Pts.empty() && s.building.Work_Pts.back() == kRouteEnd)
        s.building.Work_Pts.pop_back();
    // Legs from an earlier route are cleared before the rebuild.
    s.building.Legs.clear();
    s.building.units = s.settings.Units;
    const BuildLists lists = RebuildRoute(s.roads, s.building.track, s.building);
    showBuilder(lists, title);
    MainControls& c = host_.Controls();
    c.Label_frame->show();
    // Undo and Reverse stay off: a proposal can only be changed after Keep.
    c.Undo_button->setEnabled(false);
    c.Select_button->setEnabled(false);
    c.Label2->setText("Next, Previous, Keep or Cancel - ");
    s.views.View_Mode = 1;
    redrawViews();
}

void RouteBuild::KeepProposal() {
    Session& s = host_.session();
    // Keep needs a proposal on show with at least two work points.
    if (!s.At(CreateStep::Starting) || s.building.Work_Count() < 2) return;
    MainControls& c = host_.Controls();
    // Keep turns the proposal into an ordinary route under construction: the editing buttons come
    // on and picking resumes.
    c.Undo_button->setEnabled(true);
    c.Select_button->setEnabled(true);
    enterCrossroadStep("Select the next Crossroad, Undo, or End - ");
}

void RouteBuild::DropProposal() {
    // Only a proposal still on show is dropped; once it is kept, the rider's route stays.
    if (host_.session().At(CreateStep::Starting)) host_.End_button_Click();
}

// --- End and saving -------------------------------------------------------------------------------

void RouteBuild::Finish() {
    const Session& s = host_.session();
    // The step tells which half of saving is due: offering the form, or storing what it answered.
    if (s.At(CreateStep::Saving))
        save();
    else if (s.At(CreateStep::SaveDialog))
        offerSave();
}

void RouteBuild::offerSave() {
    Session& s = host_.session();
    // With fewer than two work points there is nothing to save, so building resumes.
    if (s.building.Work_Count() < 2) {
        s.Enter(CreateStep::PickNextCrossing);
        return;
    }
    host_.Controls().Label1->setText(
        QString::fromStdString(EndOfRouteText(s.building.track, s.settings.Units)));
    // The form opens with a proposed route number; its Yes, No and Cancel answers come back
    // through the callbacks set in the constructor.
    saveForm->Offer(ProposedRouteNumber(s.routes));
}

void RouteBuild::save() {
    Session& s = host_.session();
    const SaveOutcome out =
        SaveBuiltRoute(s.routes, s.building, s.building.track, saveForm->Number(), saveForm->Title());
    if (!out.saved) {
        // The route under construction is kept; the rider can type another number.
        host_.platform().dialogs.Message(out.message, MsgButtons::Ok, MsgIcon::Exclamation, "Save Route");
        // Back to SaveDialog with the number selected, so the next Yes tries the save again.
        s.Enter(CreateStep::SaveDialog);
        saveForm->Route_Num_Text->setFocus();
        saveForm->Route_Num_Text->selectAll();
        return;
    }
    // The flag marks the route table as changed for the rest of the program.
    s.Routes_Changed = 1;
    // On disk before the save answers: a crash or power cut must not take the route just built.
    StoreRoutesNow(s, host_.platform());
    saveForm->hide();
    showSavedRoute(out.routeIndex);
}

// The Show option with every route listed in table order and the new one shown.
void RouteBuild::showSavedRoute(int routeIndex) {
    Session& s = host_.session();
    MainControls& c = host_.Controls();
    RouteListState& state = list_.state();
    // The list state goes back to mileage order with every route, matching the radio buttons
    // checked below.
    state.sort = RouteSortKey::Mileage;
    state.filter = RouteFilter::All;
    state.Filter_Road = 0;
    state.Modify_Flag = 0;
    {
        // The blockers keep the radio buttons' handlers from re-sorting the list while it is
        // rebuilt here.
        const QSignalBlocker quietSort(c.Sort_opt[0]);
        const QSignalBlocker quietFilter(c.Routes_opt[0]);
        c.Sort_opt[0]->setChecked(true);
        c.Routes_opt[0]->setChecked(true);
    }
    // Route_Order maps list rows to routes, with row 0 as the header. Route k sits on row k, so
    // routeIndex is also its row.
    s.routes.Route_Order.assign(1, 0);
    std::vector<std::string> lines = {"< Available Routes >"};
    for (int k = 1; k <= s.routes.Route_Count(); ++k) {
        s.routes.Route_Order.push_back(k);
        lines.push_back(RouteListLine(s.routes.At(k), s.settings.Units));
    }
    {
        const QSignalBlocker quiet(c.Route_list);
        c.Route_list->clear();
        c.Route_list->addItems(ToQStringList(lines));
        c.Route_list->setCurrentRow(routeIndex);
    }
    // The Show option first: the GPS button follows Plot only while a route is shown.
    s.Enter(ShowStep::Chosen);
    for (QWidget* w : std::initializer_list<QWidget*>{c.Undo_button, c.R_list}) w->hide();
    c.Plot_button->show();
    show_.ShowSelectedRoute();
    c.Label2->setText("Plot, Print, End, or select another route.");
}

void RouteBuild::Relayout() {
    Session& s = host_.session();
    // A relayout repaints everything, so any highlight drawn before is gone.
    s.building.Highlight_Line = 0;  // the highlight is drawn afresh at the next move
    highlightedRoad_ = 0;
    if (s.At(CreateStep::PickArea) || s.At(CreateStep::PickStartRoad)) {
        planFull();
        drawNetwork(false);
    } else if (s.At(CreateStep::PickStartCrossing) || s.At(CreateStep::PickNextCrossing) ||
               s.At(CreateStep::SaveDialog)) {
        planSplit();
        // With fewer than two work points, only the start road is drawn with the network.
        if (s.building.Work_Count() >= 2)
            redrawViews();
        else
            drawNetwork(true);
    }
}

void RouteBuild::UnitsChanged() {
    Session& s = host_.session();
    MainControls& c = host_.Controls();
    s.building.units = s.settings.Units;
    // These are the steps that show the route lists. Starting with the road list visible is a
    // proposal on show.
    const bool listed = s.At(CreateStep::PickStartCrossing) || s.At(CreateStep::PickNextCrossing) ||
                        s.At(CreateStep::SaveDialog) || s.At(CreateStep::Saving) ||
                        (s.At(CreateStep::Starting) && !c.R_list->isHidden());
    if (!listed || s.building.Work_Pts.empty()) return;
    // The buttons keep what the step allows; only the figures change.
    const bool select = c.Select_button->isEnabled();
    const QString label1 = c.Label1->text();
    showLists(RelistRoute(s.roads, s.building.track, s.building));
    c.Select_button->setEnabled(select);
    // At the save steps Label1 is rewritten with the end-of-route figures. With fewer than two
    // work points the earlier label is put back, since showLists may have replaced it.
    if (s.At(CreateStep::SaveDialog) || s.At(CreateStep::Saving))
        c.Label1->setText(QString::fromStdString(EndOfRouteText(s.building.track, s.settings.Units)));
    else if (s.building.Work_Count() < 2)
        c.Label1->setText(label1);
}

// --- hints and keys -------------------------------------------------------------------------------

bool RouteBuild::hint(QObject* watched) {
    // The title line shows a hint for the three builder buttons; any other widget gives false and
    // leaves the title as it is.
    MainControls& c = host_.Controls();
    const char* text = watched == c.Select_button ? "Reverse option turns the Route around"
                       : watched == c.Undo_button ? "Undo option backs up by removing last road"
                       : watched == c.End_button  ? "End option allows for Saving with Title Input"
                                                  : nullptr;
    if (!text) return false;
    c.Title_box->setText(text);
    return true;
}

bool RouteBuild::eventFilter(QObject* watched, QEvent* event) {
    const Session& s = host_.session();
    // Outside route creation the filter passes every event on unchanged.
    if (s.Opt != kOptCreate) return QObject::eventFilter(watched, event);
    MainControls& c = host_.Controls();
    if (event->type() == QEvent::Enter) hint(watched);
    if (watched == c.Plan && event->type() == QEvent::FocusOut) {
        // Once the plan loses focus, both name labels are hidden so none stays where the cursor
        // last was.
        c.PopUp->hide();
        c.Roadname_Text->hide();
    }
    if (watched == c.T_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Arrow keys move through the crossroads; Enter or Space chooses the one selected.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            // The key is consumed, so the list does not act on it as well.
            CrossroadPicked(c.T_list->currentRow());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
