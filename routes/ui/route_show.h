#pragma once
#include <QObject>

#include "routes/tracing.h"

class PredictionPanel;
class OptionHost;
class RouteListPanel;

// Showing a stored route: a click in Route_list traces it into the turn listing, the title box, the
// plan and profile and the prediction panel; the title can be edited, Select goes back to the list and
// a click on a listing line predicts up to that line.
class RouteShow : public QObject {
    Q_OBJECT
  public:
    RouteShow(OptionHost& host, RouteListPanel& list, PredictionPanel& predictions);

    // Traces the route on the selected line of Route_list and shows it (the option then waits at
    // ShowStep::Waiting). The header line traces nothing; false when nothing was shown.
    bool ShowSelectedRoute();
    // The rider chose other units: the route list and the shown route's listing show them.
    void UnitsChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void routeListClicked();
    void showTrace(const TraceResult& trace);
    void storeTitle();
    void selectClicked();
    void tListClicked(int row);
    bool titleKey(int key);
    void keyboardSelection(QObject* list, int row);

    bool movedByKey_ = false;  // the list's current row is moving under a navigation key
    TraceResult trace_;        // the route shown: its listing in miles and feet

    OptionHost& host_;
    RouteListPanel& list_;
    PredictionPanel& predictions_;
};
