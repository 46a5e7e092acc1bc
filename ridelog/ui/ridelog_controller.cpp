/*
 * Connects the RideLog menu hook and the Big window's controls to the ride log window. The hook
 * starts a log through Start_RideLog. When a window is to open, it creates RW_Log, wires its chart
 * and print callbacks, loads it and hides the main window. A shared QPointer, cleared when the
 * window is deleted, lets the Big window's Plot and chart-press handlers, which are connected
 * once, reach whichever window is open. Ending the option clears the rides, resets Opt and shows
 * the main window again.
 */
#include "ridelog/ui/ridelog_controller.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_hooks.h"
#include "common/ui/option_host.h"
#include "platform/picture_box.h"
#include "ridelog/ui/learned_pace_offer.h"
#include "ridelog/ui/ride_chart_boxes.h"
#include "ridelog/ui/ridelog_flow.h"
#include "ridelog/ui/ridelog_print.h"
#include "ridelog/ui/rw_log.h"
#include "views/ui/big_window.h"

namespace {

// The ride log window while it is open: the Big window's chart handlers read its list.
using OpenLogWindow = std::shared_ptr<QPointer<RW_Log>>;

// The pointer is null once the window has been deleted, and that gives an empty list.
std::vector<std::string> LinesOf(const OpenLogWindow& open) {
    return *open ? (*open)->ListLines() : std::vector<std::string>();
}

void EndOption(OptionHost& host, RW_Log* log) {
    Session& s = host.session();
    s.Opt = kOptNone;
    s.Opt_Step = kStepIdle;
    // The rides are dropped together with the option.
    s.ridelog.Rides.clear();
    host.Controls().Label2->setText("Select an option ... ");
    host.Controls().Label1->clear();
    host.HostWindow()->show();
    // deleteLater, because this runs from inside the window's own call to ended.
    log->deleteLater();
}

void WireCharts(OptionHost& host, Printers& printers, RW_Log* log) {
    Session& s = host.session();
    Platform& platform = host.platform();
    // The callbacks hold host and printers by reference, so both must outlive the window.
    log->bigChart = [&host, log](int n) {
        if (BigWindow* big = host.Big())
            ShowBigChart(*big, n, log->ListLines(), host.session(), log->chartFontSize());
    };
    log->printListing = [&s, &platform, &printers, log] {
        Print_Listing(s, platform, printers, log->ListLines());
    };
    log->printRidesForm = [&s, &platform, &printers] { Print_Rides_Form(s, platform, printers); };
}

void OpenLog(OptionHost& host, Printers& printers, const OpenLogWindow& open) {
    host.Controls().Label2->setText("Loading RideLog File...please wait. ");
    host.Controls().Label1->clear();
    // Repainted at once, so the message shows before the load blocks.
    host.HostWindow()->repaint();
    auto* log = new RW_Log(host.session(), host.platform());
    *open = log;
    WireCharts(host, printers, log);
    // Deletion is left to EndOption and endProgram, not to a close.
    log->setAttribute(Qt::WA_DeleteOnClose, false);
    log->ended = [&host, log] { EndOption(host, log); };
    log->endProgram = [&host, log] {
        log->deleteLater();
        host.endProgram();
    };
    log->Load();
    // When Load has reset Opt, the window stays hidden and the main window stays shown.
    if (host.session().Opt != kOptRideLog) return;
    log->show();
    host.HostWindow()->hide();
}

void Start(OptionHost& host, Printers& printers, const OpenLogWindow& open, int index) {
    Session& s = host.session();
    s.Opt = kOptRideLog;
    s.Opt_Step = kStepIdle;
    const RideLogStart start = Start_RideLog(s, host.platform(), index);
    if (start.menuChanged) host.RideLogMenuChanged();
    // Opt was set to the ride log before asking; a refused start puts it back to none.
    if (!start.open) {
        s.Opt = kOptNone;
        return;
    }
    OpenLog(host, printers, open);
}

// The Big window's Plot for the ride log charts, and a press on the large pace chart.
void WireBigWindow(OptionHost& host, Printers& printers, const OpenLogWindow& open) {
    BigWindow* big = host.Big();
    if (!big) return;
    QObject::connect(big->c.Plot_button, &QPushButton::clicked, host.HostWindow(), [&host, &printers, open] {
        Session& s = host.session();
        // Only while a ride log is open: its list is what the chart showed.
        if (*open && s.views.Big_Chart_Kind >= 5 && s.views.Big_Chart_Kind <= 7)
            Print_Log(s, host.platform(), printers, LinesOf(open));
    });
    QObject::connect(big->c.Chart, &PictureBox::mousePressed, host.HostWindow(),
                     [&host, big, open](QPoint at, Qt::MouseButton) {
                         const Session& s = host.session();
                         // Kind 5 is the large pace chart; presses on other kinds are ignored.
                         if (s.Opt == kOptRideLog && s.views.Big_Chart_Kind == 5)
                             ShowNearestRide(*big, LinesOf(open), at, s.settings.Units);
                     });
}

}  // namespace

void AttachRideLogController(OptionHost& host, Printers& printers) {
    // One pointer is shared by the menu hook and the Big window handlers.
    auto open = std::make_shared<QPointer<RW_Log>>();
    host.Hooks().RideLog = [&host, &printers, open](int index) { Start(host, printers, open, index); };
    WireBigWindow(host, printers, open);
    new LearnedPaceOffer(host);
}
