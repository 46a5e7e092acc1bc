/*
 * Runs the start-up readers and the road post-processing, turning each failure into a message box;
 * the two file readers also return whether start-up goes on. A failed roads read always ends the
 * program, while a failed start file ends it only on Yes.
 */
#include "app/ui/startup_files.h"

#include "common/error_report.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "platform/error_box.h"
#include "roads/area_centers.h"
#include "roads/densify.h"
#include "roads/road_files.h"

namespace {

constexpr const char* kTitle = "Routewright Program";

}  // namespace

LoadOutcome Read_Roads_File(Session& session, Platform& platform) {
    const Outcome loaded = LoadRoadFiles(session);
    if (loaded.ok()) return LoadOutcome::Continue;
    const MsgAnswer answer =
        platform.dialogs.Message(loaded.problem().text, MsgButtons::OkCancel, MsgIcon::Exclamation, kTitle);
    if (answer == MsgAnswer::Ok) platform.editor.Open(session.home + kIniFileName);
    return LoadOutcome::EndProgram;
}

LoadOutcome Read_Start_File(Session& session, Platform& platform) {
    const Outcome loaded = LoadStartFile(session);
    if (loaded.ok()) return LoadOutcome::Continue;
    const MsgAnswer answer =
        platform.dialogs.Message(loaded.problem().text, MsgButtons::YesNo, MsgIcon::Exclamation, kTitle);
    // Any answer but Yes carries on without start locations.
    return answer == MsgAnswer::Yes ? LoadOutcome::EndProgram : LoadOutcome::Continue;
}

void Calc_Road_Points(RoadDatabase& db, Dialogs& dialogs) {
    const Outcome densified = DensifyRoads(db);
    if (!densified.ok())
        dialogs.Message(densified.problem().text, MsgButtons::Ok, MsgIcon::None, "Calc_Road_Points");
}

void Get_Area_Centers(RoadDatabase& db, Dialogs& dialogs) {
    // The returned list is only counted: one error box per entry, so three failing areas give
    // three boxes in a row.
    for (size_t i = 0, n = CalcAreaCenters(db).size(); i < n; ++i)
        Report_Error(dialogs, "Get_Area_Centers", rw_errors::DivisionByZero());
}
