#include "routes/ui/routes_controllers.h"

#include <QListWidget>

#include "app/ui/main_window.h"
#include "common/session.h"
#include "routes/route_text.h"
#include "routes/routes_file.h"
#include "routes/ui/export_form.h"
#include "routes/ui/import_form.h"
#include "routes/ui/prediction_panel.h"
#include "routes/ui/route_list_panel.h"
#include "routes/ui/route_show.h"

RoutesControllers::RoutesControllers(RW_form& form) : QObject(&form), form_(form) {
    predictions = new PredictionPanel(form);
    list = new RouteListPanel(form);
    show = new RouteShow(form, *list, *predictions);
    exportForm = new Export_Form(form.session(), &form);
    importForm = new Import_Form(form.session(), form.platform(), &form);
    importForm->onImported = [this](const ImportResult& result) {
        QListWidget* routeList = form_.c.Route_list;
        routeList->clear();
        for (const std::string& line : result.listLines) routeList->addItem(QString::fromStdString(line));
        list->SelectRow(1);
    };

    OptionHooks& hooks = form.hooks;
    hooks.Show_Existing_Route = [this] { list->Start(0); };
    hooks.Modify_Existing_Route = [this] { list->Start(1); };
    hooks.Export_a_Route = [this] {
        form_.session().helpKey = "Export";
        exportForm->Open();
    };
    hooks.Import_a_Route = [this] { importRoute(); };
    hooks.Reload_Routes_File = [this] { reloadRoutes(); };
}

void RoutesControllers::importRoute() {
    Session& s = form_.session();
    s.helpKey = "Import";
    importForm->Open();
    if (s.Opt != kOptShow || s.Opt_Step != 3) return;
    // The imported route is shown at once, and a later click in its list shows rather than modifies.
    list->state().Modify_Flag = 0;
    // A route that cannot be traced stays listed alone, so that End is at hand.
    if (!show->ShowSelectedRoute()) list->ShowList();
}

void RoutesControllers::reloadRoutes() {
    Session& s = form_.session();
    s.Opt = kOptReload;
    if (Read_Routes_file(s, form_.platform()) == RoutesReadOutcome::EndProgram) form_.endProgram();
}

RoutesControllers& AttachRoutesControllers(RW_form& form) {
    return *new RoutesControllers(form);
}
