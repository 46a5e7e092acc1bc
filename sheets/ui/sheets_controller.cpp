/*
 * Wires the printing windows to the host: it creates the route sheet window, fills the host hook
 * that loads it at start-up, and connects the main and Big windows' Plot buttons. The main Plot
 * button only runs while a route is shown, and it asks about landscape before it opens the route
 * sheet window. The Big Plot button prints the plan or profile directly on a landscape job.
 */
#include "sheets/ui/sheets_controller.h"

#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_hooks.h"
#include "common/ui/option_host.h"
#include "platform/error_box.h"
#include "platform/printers.h"
#include "sheets/ui/hard_form.h"
#include "sheets/ui/sheet_print.h"
#include "views/ui/big_window.h"

Hard_Form& AttachSheetsController(OptionHost& host, Printers& printers) {
    // The title comes from the main window's title box when there is one, else from the trimmed
    // route title.
    auto title = [&host] {
        QLineEdit* box = host.Controls().Title_box;
        return box ? box->text().toStdString() : TrimRight(host.session().track.Title_Text);
    };
    // The form is parented to the host window, which owns it from here on. The lambdas capture
    // `host` and `printers` by reference, so both must outlive it.
    auto* form = new Hard_Form(host.session(), host.platform(), printers, title, host.HostWindow());
    host.Hooks().Load_Hard_Form = [form] { form->Load(); };
    QObject::connect(host.Controls().Plot_button, &QPushButton::clicked, host.HostWindow(),
                     [&host, form] { Plot_button_Click(host, *form); });
    if (BigWindow* big = host.Big())
        QObject::connect(big->c.Plot_button, &QPushButton::clicked, host.HostWindow(),
                         [&host, &printers] { Big_Plot_Click(host, printers); });
    return *form;
}

bool Plot_button_Click(OptionHost& host, Hard_Form& form) {
    Session& s = host.session();
    // Outside the show option the button does nothing and reports false.
    if (s.Opt != kOptShow) return false;
    // Both sheets are portrait pages. The sheet window chooses the printer itself, so Yes turns the
    // page upright here instead of opening the printer's set-up.
    if (s.printer.Print_Orientation == 2) {
        const MsgAnswer a = host.platform().dialogs.Message(
            "Your printer is set to Landscape mode.\nSwitch to Portrait Mode before plotting ?",
            MsgButtons::YesNoCancel, MsgIcon::Information, kDefaultTitle);
        // Cancel stops here. No keeps the landscape setting, and PrintSheetOn will still print the
        // sheets upright.
        if (a == MsgAnswer::Cancel) return false;
        if (a == MsgAnswer::Yes) s.printer.Print_Orientation = 1;
    }
    form.ShowForRoute();
    return true;
}

void Big_Plot_Click(OptionHost& host, Printers& printers) {
    Session& s = host.session();
    const int kind = s.views.Big_Chart_Kind;
    // Other chart kinds and tracks of fewer than three points return without a message.
    if ((kind != 3 && kind != 4) || s.track.Track_Npts < 3) return;
    const char* procedure = kind == 3 ? "Print_Plan" : "Print_Profile";
    auto job = printers.Begin(TrimRight(s.track.Title_Text), QPageLayout::Landscape);
    if (!job) return;
    if (const auto error = PrintBigViewOn(*job->printer, s, kind)) {
        // 482 is the error number reported for a failed plan or profile print; the job is finished
        // only after a successful one.
        Report_Error(host.platform().dialogs, procedure, {482, "Printer error: " + *error});
        return;
    }
    printers.Finish(*job);
}
