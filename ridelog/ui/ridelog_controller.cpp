#include "ridelog/ui/ridelog_controller.h"

#include <QLabel>
#include <QPointer>

#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_hooks.h"
#include "common/ui/option_host.h"
#include "ridelog/ridelog_io.h"
#include "ridelog/ui/rw_log.h"

namespace {

void EndOption(OptionHost& host, RW_Log* log) {
    Session& s = host.session();
    s.Opt = kOptNone;
    s.Opt_Step = kStepIdle;
    s.ridelog.Rides.clear();
    host.Controls().Label2->setText("Select an option ... ");
    host.Controls().Label1->clear();
    host.HostWindow()->show();
    log->deleteLater();
}

void OpenLog(OptionHost& host) {
    host.Controls().Label2->setText("Loading RideLog File...please wait. ");
    host.Controls().Label1->clear();
    host.HostWindow()->repaint();
    auto* log = new RW_Log(host.session(), host.platform());
    log->setAttribute(Qt::WA_DeleteOnClose, false);
    log->ended = [&host, log] { EndOption(host, log); };
    log->endProgram = [&host, log] {
        log->deleteLater();
        host.endProgram();
    };
    log->Load();
    if (host.session().Opt != kOptRideLog) return;
    log->show();
    host.HostWindow()->hide();
}

void Start(OptionHost& host, int index) {
    Session& s = host.session();
    s.Opt = kOptRideLog;
    s.Opt_Step = kStepIdle;
    const RideLogStart start = Start_RideLog(s, host.platform(), index);
    if (start.menuChanged) host.RideLogMenuChanged();
    if (!start.open) {
        s.Opt = kOptNone;
        return;
    }
    OpenLog(host);
}

}  // namespace

void AttachRideLogController(OptionHost& host) {
    host.Hooks().RideLog = [&host](int index) { Start(host, index); };
}
