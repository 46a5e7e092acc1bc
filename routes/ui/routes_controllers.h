#pragma once
#include <QObject>

class BikeExport;
class Export_Form;
class Import_Form;
class Loop_Form;
class PredictionPanel;
class RouteListPanel;
class RouteShow;
class RouteBuild;
class OptionHost;

// The stored-routes options of the main window: the route list, showing a route, the prediction panel,
// export and import, and reloading the routes file. Owned by the window.
class RoutesControllers : public QObject {
    Q_OBJECT
  public:
    explicit RoutesControllers(OptionHost& host);

    PredictionPanel* predictions = nullptr;
    RouteListPanel* list = nullptr;
    RouteShow* show = nullptr;
    RouteBuild* build = nullptr;
    BikeExport* bikeExport = nullptr;
    Export_Form* exportForm = nullptr;
    Import_Form* importForm = nullptr;
    Loop_Form* loopForm = nullptr;

  private:
    void importRoute();
    void reloadRoutes();
    void relayout();
    void unitsChanged();

    OptionHost& host_;
};

// Connects the stored-routes options to the window's menus and controls.
RoutesControllers& AttachRoutesControllers(OptionHost& host);
