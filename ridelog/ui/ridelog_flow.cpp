/*
 * Turns the rider's answers into ride log starts, reads and writes, and returns what was decided
 * for the window code to act on. Start_RideLog either opens an existing log by index or starts a
 * new one. A new log asks for a name and may reuse a file that already holds its number.
 * Read_RideLog and Write_RideLog wrap the file layer and report its problems in message boxes, and
 * RoomForRide guards the ride limit.
 */
#include "ridelog/ui/ridelog_flow.h"

#include <string>

#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "platform/error_box.h"
#include "ridelog/ridelog_io.h"

namespace {

constexpr const char* kStartTitle = "Routewright RideLog";
constexpr const char* kProgramTitle = "Routewright Program";
constexpr const char* kDefaultRider = "Joe Cyclist";

RideLogStart StartNew(Session& session, Platform& platform) {
    Dialogs& dialogs = platform.dialogs;
    if (session.settings.RideLog_count >= kMaxRideLogs) {
        // The settings file keeps the log number as one digit: a tenth log would be lost at the next start.
        dialogs.Message(
            "Only " + Digits(kMaxRideLogs) + " RideLog files can be kept.\nNo new RideLog is started.",
            MsgButtons::Ok, MsgIcon::Exclamation, kStartTitle);
        return {};
    }
    auto name = dialogs.InputBox("What is the Rider's name?", kStartTitle, kDefaultRider);
    // An empty name, or the default left as it was given, starts nothing.
    if (!name || name->empty() || *name == kDefaultRider) return {};
    const int n = session.settings.RideLog_count + 1;
    if (auto item = RideLogHeaderItem(session, n)) {
        const MsgAnswer a = dialogs.Message(ExistingRideLogQuestion(session, n, *item),
                                            MsgButtons::YesNoCancel, MsgIcon::Exclamation, kStartTitle);
        // Yes reuses the existing file with the rider's name; No falls through to create a new log
        // of that number.
        if (a == MsgAnswer::Cancel) return {};
        if (a == MsgAnswer::Yes) {
            UseExistingRideLog(session, *item, *name);
            // Both fields are true: the window opens and the menu gains an item.
            return {true, true};
        }
    }
    const Outcome created = CreateRideLog(session, *name);
    if (!created.ok()) {
        ShowErrorBox(dialogs, created.problem());
        return {};
    }
    return {true, true};
}

}  // namespace

RideLogStart Start_RideLog(Session& session, Platform& platform, int index) {
    // The index one past the last log starts a new log: with a count of 3, index 4 is new.
    if (index == session.settings.RideLog_count + 1) return StartNew(session, platform);
    if (!RideLogHeaderItem(session, index)) {
        platform.dialogs.Message(
            "File not found.\n" + RideLogShownPath(session, index) + "\nExiting RideLog Option.",
            MsgButtons::Ok, MsgIcon::Exclamation, kStartTitle);
        return {};
    }
    // Only a file that is found becomes the current log; the menu is unchanged.
    session.ridelog.RideLog_current = index;
    return {true, false};
}

RideLogReadOutcome Read_RideLog(Session& session, Platform& platform) {
    const Result<RideLogRead> read = LoadRideLog(session);
    if (!read.ok()) {
        const MsgAnswer a = platform.dialogs.Message(read.problem().text, MsgButtons::YesNo,
                                                     MsgIcon::Exclamation, kProgramTitle);
        return a == MsgAnswer::Yes ? RideLogReadOutcome::EndProgram : RideLogReadOutcome::Continue;
    }
    // The full-file message is only shown; the notes question is the one that decides, and No
    // empties the loaded rides before leaving.
    if (!read.value().fullText.empty())
        platform.dialogs.Message(read.value().fullText, MsgButtons::Ok, MsgIcon::Exclamation, kProgramTitle);
    if (!read.value().notesText.empty() &&
        platform.dialogs.Message(read.value().notesText, MsgButtons::YesNo, MsgIcon::Exclamation,
                                 kProgramTitle) == MsgAnswer::No) {
        session.ridelog.Rides.clear();
        return RideLogReadOutcome::Leave;
    }
    return RideLogReadOutcome::Continue;
}

RideLogWriteOutcome Write_RideLog(Session& session, Platform& platform) {
    const MsgAnswer answer = platform.dialogs.Message(
        "Writing new RIDELOG.LIB file -\nYes = make *.BAK and new *.LIB file\nNo  = make new *.LIB file "
        "only\n"
        "Cancel = do not write new file",
        MsgButtons::YesNoCancel, MsgIcon::Question, kDefaultTitle);
    if (answer == MsgAnswer::Cancel) return RideLogWriteOutcome::Cancelled;
    // Yes asks for the backup; No writes without one.
    const Outcome written = WriteRideLog(session, answer == MsgAnswer::Yes);
    if (!written.ok()) {
        ShowErrorBox(platform.dialogs, written.problem());
        return RideLogWriteOutcome::Failed;
    }
    return RideLogWriteOutcome::Written;
}

bool RoomForRide(const Session& session, Platform& platform) {
    // There is room while the count is below kMaxRides; at the limit the ride is refused.
    if (session.ridelog.Ride_Count() < kMaxRides) return true;
    platform.dialogs.Message(FullLogText() + "\nThis ride is not saved.", MsgButtons::Ok,
                             MsgIcon::Exclamation, kProgramTitle);
    return false;
}
