// "Input > Import Ride Files...": a bike computer's activity files into the ride log in use, after the
// rider has seen what the import finds.
#include <QApplication>
#include <QCursor>
#include <cctype>

#include "common/platform_api.h"
#include "common/session.h"
#include "ridelog/ride_import.h"
#include "ridelog/ridelog_io.h"
#include "ridelog/ui/ridelog_flow.h"
#include "ridelog/ui/rw_log.h"

namespace {

constexpr const char* kTitle = "Import Ride Files";
constexpr const char* kFilter =
    "Ride files|*.gpx;*.tcx;*.fit;*.gpx.gz;*.tcx.gz;*.GPX;*.TCX;*.FIT|All files|*";

// The files or the folder the rider picks; nothing when cancelled.
std::optional<std::vector<std::string>> pickFiles(Dialogs& dialogs, const std::string& start) {
    const MsgAnswer a = dialogs.Message(
        "Import rides from bike computer files (GPX, TCX, FIT) -\nYes = choose the files\n"
        "No  = choose a folder, e.g. the computer's Activities folder\nCancel = import nothing",
        MsgButtons::YesNoCancel, MsgIcon::Question, kTitle);
    if (a == MsgAnswer::Cancel) return std::nullopt;
    if (a == MsgAnswer::Yes) return dialogs.OpenFiles(kTitle, start, kFilter);
    auto folder = dialogs.ChooseFolder(kTitle, start);
    if (!folder) return std::nullopt;
    return std::vector<std::string>{*folder};
}

// The bike letter for the imported rides, road unless the rider picks another; nothing when cancelled.
std::optional<std::string> pickBike(Dialogs& dialogs) {
    for (;;) {
        auto bike = dialogs.InputBox("Bike for these rides: R = Road, M = Mountain, X = Other", kTitle, "R");
        if (!bike) return std::nullopt;
        std::string letter =
            bike->empty()
                ? "R"
                : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>((*bike)[0]))));
        if (bike->size() <= 1 && (letter == "R" || letter == "M" || letter == "X")) return letter;
        dialogs.Message("The bike is R, M or X.", MsgButtons::Ok, MsgIcon::Exclamation, kTitle);
    }
}

}  // namespace

void RW_Log::Import_Ride_Files() {
    Dialogs& dialogs = platform_.dialogs;
    const auto named = pickFiles(dialogs, session_.settings.path);
    if (!named || named->empty()) return;
    const auto bike = pickBike(dialogs);
    if (!bike) return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RouteMatcher matcher(TracedRouteShapes(session_.roads, session_.routes));
    const RideImportPlan plan =
        PlanRideImport(*named, session_.ridelog.Rides, session_.routes.Routes, matcher, *bike);
    QApplication::restoreOverrideCursor();

    const std::string summary = RideImportSummary(plan);
    if (plan.fit == 0) {
        dialogs.Message(summary + "\n\nNothing to add.", MsgButtons::Ok, MsgIcon::Information, kTitle);
        return;
    }
    const std::string question = summary + "\n\nAdd " + std::to_string(plan.fit) +
                                 (plan.fit == 1 ? " ride" : " rides") + " to the log and write it now?";
    if (dialogs.Message(question, MsgButtons::OkCancel, MsgIcon::Question, kTitle) != MsgAnswer::Ok) return;
    AddImportedRides(session_.ridelog, plan);
    // A write cancelled or failed keeps the rides in the log: they are written when the option ends.
    Write_RideLog(session_, platform_);
    Load_Filters();
    Load_RideLog_List();
}
