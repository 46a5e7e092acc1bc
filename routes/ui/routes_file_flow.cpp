/*
 * Wraps loading, writing and storing the routes file in the dialogs the user answers.
 * Read_Routes_file asks, when a load fails, whether to end the program. Write_Routes_file and
 * SaveChangedRoutes call askBackup first and pass its answer to writeAfterAsking, which writes
 * with or without a backup and reports a failure in an error box. StoreRoutesNow writes without
 * asking.
 */
#include "routes/ui/routes_file_flow.h"

#include <string>

#include "common/platform_api.h"
#include "common/session.h"
#include "platform/error_box.h"
#include "routes/routes_file.h"

namespace {

enum class BackupAnswer { Backup, NoBackup, Cancel };

BackupAnswer askBackup(Dialogs& dialogs) {
    const std::string question = std::string("Writing new ") + kRoutesFileName + " file -\n" +
                                 "Yes = make *.BAK and new *.LIB file\n" +
                                 "No  = make new *.LIB file only\n" + "Cancel = do not write new file";
    // Any answer other than Cancel or Yes, such as No, writes without a backup.
    switch (dialogs.Message(question, MsgButtons::YesNoCancel, MsgIcon::Question, kDefaultTitle)) {
        case MsgAnswer::Cancel:
            return BackupAnswer::Cancel;
        case MsgAnswer::Yes:
            return BackupAnswer::Backup;
        default:
            return BackupAnswer::NoBackup;
    }
}

// Rewrites the file after the question; false when the user cancelled or the write failed (reported).
bool writeAfterAsking(Session& session, Dialogs& dialogs, BackupAnswer answer) {
    if (answer == BackupAnswer::Cancel) return false;
    const Outcome written = WriteRoutesFile(session, answer == BackupAnswer::Backup);
    if (!written.ok()) ShowErrorBox(dialogs, written.problem());
    return written.ok();
}

}  // namespace

RoutesReadOutcome Read_Routes_file(Session& session, Platform& platform, bool reload) {
    const Outcome loaded = LoadRoutesFile(session);
    if (!loaded.ok()) {
        // The keep name the box gave; the file is moved there before the next write.
        const std::string keep = RoutesUnreadKeepName(session);
        // The load problem's text is the question. Yes ends the program; any other answer keeps
        // the name, so the unread file is moved aside before the next write.
        const MsgAnswer answer = platform.dialogs.Message(loaded.problem().text, MsgButtons::YesNo,
                                                          MsgIcon::Exclamation, "Routewright Program");
        if (answer == MsgAnswer::Yes) return RoutesReadOutcome::EndProgram;
        session.routes.keepUnreadAs = keep;
        return RoutesReadOutcome::Continue;
    }
    // Only a reload gets a confirmation box; a plain read that succeeds shows nothing.
    if (reload)
        platform.dialogs.Message("Finished Reloading Routes file.", MsgButtons::Ok, MsgIcon::Information,
                                 kDefaultTitle);
    return RoutesReadOutcome::Continue;
}

bool Write_Routes_file(Session& session, Platform& platform) {
    return writeAfterAsking(session, platform.dialogs, askBackup(platform.dialogs));
}

bool StoreRoutesNow(Session& session, Platform& platform) {
    const Outcome stored = StoreRoutesFile(session);
    if (!stored.ok()) ShowErrorBox(platform.dialogs, stored.problem());
    return stored.ok();
}

RoutesSaveOutcome SaveChangedRoutes(Session& session, Platform& platform) {
    // Any value other than 1 counts as unchanged, and nothing is asked.
    if (session.Routes_Changed != 1) return RoutesSaveOutcome::Unchanged;
    const BackupAnswer answer = askBackup(platform.dialogs);
    // Cancel is turned into Declined before writing; writeAfterAsking returns false for both
    // Cancel and a failure, so it could not tell them apart.
    if (answer == BackupAnswer::Cancel) return RoutesSaveOutcome::Declined;
    return writeAfterAsking(session, platform.dialogs, answer) ? RoutesSaveOutcome::Written
                                                               : RoutesSaveOutcome::Failed;
}
