/*
 * Turns the ride log's three print commands into printer jobs. Each command passes its page
 * drawing as a callback to Run. Run opens a job through Printers::Begin and runs the drawing, then
 * reports the drawing's error (code 482, under the command's name) or finishes the job. The
 * listing and the rides form first go through PortraitCheck, which may turn the session's printer
 * to portrait. Print_Log sets it to landscape instead.
 */
#include "ridelog/ui/ridelog_print.h"

#include <QPrinter>
#include <functional>

#include "common/platform_api.h"
#include "common/session.h"
#include "platform/error_box.h"
#include "platform/printers.h"
#include "ridelog/ui/ridelog_pages.h"

namespace {

// Orientation 2 prints landscape; any other value, including the 1 that PortraitCheck sets, prints
// portrait.
QPageLayout::Orientation OrientationOf(const Session& s) {
    return s.printer.Print_Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The printer keeps no set-up dialog of its own here, so Yes turns the page upright at once.
bool PortraitCheck(Session& s, Platform& platform) {
    if (s.printer.Print_Orientation != 2) return true;
    const MsgAnswer a = platform.dialogs.Message(
        "Your printer is set to Landscape mode.\nSwitch to Portrait Mode before plotting ?",
        MsgButtons::YesNoCancel, MsgIcon::Information, kDefaultTitle);
    if (a == MsgAnswer::Cancel) return false;
    if (a == MsgAnswer::Yes) s.printer.Print_Orientation = 1;
    return true;
}

void Run(Platform& platform, Printers& printers, const std::string& document, const char* procedure,
         QPageLayout::Orientation orientation,
         const std::function<std::optional<std::string>(QPrinter&)>& print) {
    auto job = printers.Begin(document, orientation);
    // When Begin yields no job, nothing is drawn and nothing is reported here.
    if (!job) return;
    // A drawing that gives a reason is reported, and Finish is then skipped for that job.
    if (const auto error = print(*job->printer)) {
        Report_Error(platform.dialogs, procedure, {482, "Printer error: " + *error});
        return;
    }
    printers.Finish(*job);
}

}  // namespace

void Print_Listing(Session& s, Platform& platform, Printers& printers,
                   const std::vector<std::string>& lines) {
    if (!PortraitCheck(s, platform)) return;
    Run(platform, printers, "Ride listing", "Print_Listing", OrientationOf(s),
        [&](QPrinter& p) { return PrintListingOn(p, s, lines); });
}

void Print_Rides_Form(Session& s, Platform& platform, Printers& printers) {
    if (!PortraitCheck(s, platform)) return;
    Run(platform, printers, "Rides form", "Print_Rides_Form", OrientationOf(s),
        [&](QPrinter& p) { return PrintRidesFormOn(p, s); });
}

void Print_Log(Session& s, Platform& platform, Printers& printers, const std::vector<std::string>& lines) {
    const int kind = s.views.Big_Chart_Kind;
    // Only kinds 5, 6 and 7 print; any other kind returns before the orientation is touched.
    if (kind < 5 || kind > 7) return;
    // A chart is a landscape page; the printer stays turned for what follows.
    s.printer.Print_Orientation = 2;
    Run(platform, printers, "Ride log chart", "Print_Log", QPageLayout::Landscape,
        [&](QPrinter& p) { return PrintLogOn(p, s, lines, kind); });
}
