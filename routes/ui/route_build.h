#pragma once
#include <QObject>
#include <QPoint>
#include <memory>
#include <optional>
#include <vector>

#include "routes/road_graph.h"

class OptionHost;
class RouteListPanel;
class RouteShow;
class RouteToHereBar;
class Save_Route_Form;
struct BuildLists;

// "Create a New Route" and "Modify Existing Route" once a route is picked: the rider points at an area,
// a start road, a start crossroad and one crossroad after another on the plan (or picks them in the
// crossroad listing); Undo steps back, Reverse turns the route around, End offers to save it.
class RouteBuild : public QObject {
    Q_OBJECT
  public:
    RouteBuild(OptionHost& host, RouteListPanel& list, RouteShow& show);

    Save_Route_Form* saveForm = nullptr;
    RouteToHereBar* toHereBar() const { return toHere_; }

    void Start();   // the menu command
    void Modify();  // a Route_list click while modifying
    void Finish();  // End at the crossroad step, in the save dialog, or saving
    void PlanMoved(QPoint at);
    void PlanPressed(QPoint at);
    void CrossroadPicked(int line);  // a click (or a keyboard selection) on a T_list line
    void Undo();
    void Reverse();
    // A suggested loop on the plan and profile, loaded into the builder as Modify loads a route, while
    // the rider looks through the proposals: the builder takes no choices until it is kept.
    void ShowProposal(const std::vector<int16_t>& pts, const QString& title);
    // The loop shown is kept: the builder waits for the next crossroad, as after Modify.
    void KeepProposal();
    // The proposals are dropped: the window returns to waiting for an option.
    void DropProposal();
    // The window was laid out again: the plan takes the size its step gives it and is drawn again.
    void Relayout();
    // The rider chose other units: the lists and the top line show the route in them.
    void UnitsChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Twips {
        double x, y;
    };
    Twips twips(QPoint at) const;
    void showPopUp(QPoint at, const QString& text);
    void fitTitleBox();
    void drawNetwork(bool buildingOn);
    void mapRoadsChanged();
    void planFull();
    void planSplit();

    void showOverview();
    void hoverArea(QPoint at, bool chosen);
    void hoverRoad(QPoint at);
    void chooseStartRoad();
    void hoverCrossroad(QPoint at);
    void unhighlight();
    void chooseCrossroad(int line);
    void routeToHere(QPoint at);
    void showLists(const BuildLists& lists);
    void redrawViews();
    void startRoadListing(int road);
    void backToStartRoad();
    void enterCrossroadStep(const QString& label2);
    void showBuilder(const BuildLists& lists, const QString& title);
    void offerSave();
    void save();
    void showSavedRoute(int routeIndex);
    bool hint(QObject* watched);

    OptionHost& host_;
    RouteListPanel& list_;
    RouteShow& show_;
    RouteToHereBar* toHere_;
    std::unique_ptr<RoadGraph> graph_;  // the roads as a network, built at the first "route to here"
    int highlightedRoad_ = 0;           // the start road under the cursor, drawn yellow
    // While a move or click on the map is handled: where the map point under the mouse lies on the plan.
    std::optional<Twips> mapPick_;
};
