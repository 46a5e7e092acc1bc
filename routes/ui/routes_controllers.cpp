#include "routes/ui/routes_controllers.h"

#include <QListWidget>

#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_hooks.h"
#include "common/ui/option_host.h"
#include "platform/qt_strings.h"
#include "routes/route_text.h"
#include "routes/ui/bike_export.h"
#include "routes/ui/export_form.h"
#include "routes/ui/import_form.h"
#include "routes/ui/loop_form.h"
#include "routes/ui/prediction_panel.h"
#include "routes/ui/route_build.h"
#include "routes/ui/route_list_panel.h"
#include "routes/ui/route_show.h"
#include "routes/ui/routes_file_flow.h"
#include "views/ui/route_views.h"

RoutesControllers::RoutesControllers(OptionHost& host) : QObject(host.HostWindow()), host_(host) {
    predictions = new PredictionPanel(host);
    list = new RouteListPanel(host);
    show = new RouteShow(host, *list, *predictions);
    build = new RouteBuild(host, *list, *show);
    bikeExport = new BikeExport(host);
    exportForm = new Export_Form(host.session(), host.HostWindow());
    importForm = new Import_Form(host.session(), host.platform(), host.HostWindow());
    loopForm = new Loop_Form(host, *build);
    importForm->onImported = [this](const ImportResult& result) {
        QListWidget* routeList = host_.Controls().Route_list;
        routeList->clear();
        routeList->addItems(ToQStringList(result.listLines));
        list->SelectRow(1);
    };

    OptionHooks& hooks = host.Hooks();
    hooks.Show_Existing_Route = [this] { list->Start(0); };
    hooks.Modify_Existing_Route = [this] { list->Start(1); };
    hooks.Export_a_Route = [this] {
        host_.session().helpKey = "Export";
        exportForm->Open();
    };
    hooks.Import_a_Route = [this] { importRoute(); };
    hooks.Suggest_a_Loop = [this] { loopForm->Open(); };
    hooks.Reload_Routes_File = [this] { reloadRoutes(); };
    hooks.Layout_Changed = [this] { relayout(); };
    // Other parts of the window may follow the units too: whatever was hooked before still runs.
    hooks.Units_Changed = [this, before = hooks.Units_Changed] {
        if (before) before();
        unitsChanged();
    };
}

// The figures the running option shows are shown again in the units just chosen.
void RoutesControllers::unitsChanged() {
    predictions->UnitsChanged();
    if (host_.session().Opt == kOptCreate)
        build->UnitsChanged();
    else
        show->UnitsChanged();
}

// A resize or another character size leaves the pictures' images stale: what they showed is drawn again.
void RoutesControllers::relayout() {
    const Session& s = host_.session();
    if (s.Opt == kOptCreate)
        build->Relayout();
    else if (s.Opt == kOptShow && host_.Controls().T_list->isVisible())
        Draw_Route_Views(host_);
}

void RoutesControllers::importRoute() {
    Session& s = host_.session();
    s.helpKey = "Import";
    importForm->Open();
    if (!s.At(ShowStep::Chosen)) return;
    // The imported route is shown at once, and a later click in its list shows rather than modifies.
    list->state().Modify_Flag = 0;
    // A route that cannot be traced stays listed alone, so that End is at hand.
    if (!show->ShowSelectedRoute()) list->ShowList();
}

void RoutesControllers::reloadRoutes() {
    Session& s = host_.session();
    s.Opt = kOptReload;
    const RoutesReadOutcome outcome = Read_Routes_file(s, host_.platform(), true);
    // The reload ends itself, read or not: the menus must not stay locked by an option nothing ends.
    s.Opt = kOptNone;
    if (outcome == RoutesReadOutcome::EndProgram) host_.endProgram();
}

RoutesControllers& AttachRoutesControllers(OptionHost& host) {
    return *new RoutesControllers(host);
}
