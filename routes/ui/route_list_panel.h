#pragma once
#include <QObject>
#include <string>
#include <vector>

#include "routes/route_list.h"

class QKeyEvent;
class OptionHost;

// The route list of the Show/Modify option: Route_list with its filter frame (all routes, routes that
// include a road, routes from a start location, with F_list and the type-ahead box) and its sort frame.
class RouteListPanel : public QObject {
    Q_OBJECT
  public:
    explicit RouteListPanel(OptionHost& host);

    RouteListState& state() { return state_; }

    // "Show Existing Route" (modifyFlag 0) and "Modify Existing Route" (1).
    void Start(int modifyFlag);
    // Builds the list from the filter and sort the frames show, and shows it; the option then waits for
    // a click (ShowStep::Waiting).
    void Build();
    // Shows the list as it stands, with its frames, labels and End.
    void ShowList();
    // Writes the listed routes' lines again in the units chosen, keeping the lines, their order and
    // the selection.
    void Relist();
    // The Route_list row that shows route `routeIndex` (1-based), or -1.
    int RowOf(int routeIndex) const;
    // Selects a row as the program, not the user, does: the list's signals are blocked meanwhile.
    void SelectRow(int row);
    // Gives the list the keyboard focus, as it opens.
    void TakeFocus();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void readFrames();
    void rebuildOnClick();
    void filterClicked(RouteFilter filter);
    void fListClicked(int row);
    void typeAhead(const QKeyEvent& key);
    std::vector<std::string> fLines() const;

    OptionHost& host_;
    RouteListState state_;
};
