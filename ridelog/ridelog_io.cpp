#include "ridelog/ridelog_io.h"

#include "common/error_report.h"
#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/textfile.h"
#include "ridelog/ridelog_file.h"

namespace {

constexpr const char* kStartTitle = "Routewright RideLog";
constexpr const char* kProgramTitle = "Routewright Program";
constexpr const char* kDefaultRider = "Joe Cyclist";
constexpr const char* kStartedHeader = "RideLog File for ";
constexpr const char* kWriter = "Write_RideLog";
// At most this many lines name the rides that cannot be written back.
constexpr size_t kNotesShown = 5;

std::string LogPath(const Session& s, int n) {
    return s.DataPath(RideLogFileName(n));
}

std::string ReadFailureText(const Session& s, const std::string& reason) {
    std::string text =
        "Cannot find/open RIDELOG.LIB file.\nin Directory: " + s.settings.path +
        "\nPut the RIDELOG.LIB file into this directory.\n"
        "If RIDELOG.LIB does not exist, one will be created.\nYES to exit Routewright, NO to continue.";
    if (!reason.empty()) text += "\n" + reason;
    return text;
}

std::string NotesText(const RideLogParse& parse) {
    std::string text = "RIDELOG.LIB file has rides that cannot be written back as they are:";
    for (size_t i = 0; i < parse.notes.size() && i < kNotesShown; ++i)
        text += "\nline " + Digits(parse.notes[i].line) + ": " + parse.notes[i].what;
    if (parse.notes.size() > kNotesShown)
        text += "\n... and " + Digits(static_cast<long>(parse.notes.size() - kNotesShown)) + " more";
    return text +
           "\n\nYes = open the log (correct these rides with a double-click before ending the option)"
           "\nNo  = leave the log untouched, to correct the file in an editor";
}

// The first item of line 1 of a file, or nothing when the file cannot be read.
std::optional<std::string> FirstItem(const std::string& path) {
    auto lines = ReadTextLines(path);
    if (!lines) return std::nullopt;
    return HeaderItem(lines->empty() ? std::string() : lines->front());
}

void Register(Settings& s, const std::string& title) {
    ++s.RideLog_count;
    s.RideLog[static_cast<size_t>(s.RideLog_count)] = title;
}

RideLogStart StartNew(Session& session, Platform& platform) {
    Settings& s = session.settings;
    if (s.RideLog_count >= kMaxRideLogs) {
        // The settings file keeps the log number as one digit: a tenth log would be lost at the next start.
        platform.dialogs.Message(
            "Only " + Digits(kMaxRideLogs) + " RideLog files can be kept.\nNo new RideLog is started.",
            MsgButtons::Ok, MsgIcon::Exclamation, kStartTitle);
        return {};
    }
    auto name = platform.dialogs.InputBox("What is the Rider's name?", kStartTitle, kDefaultRider);
    if (!name || name->empty() || *name == kDefaultRider) return {};
    const int n = s.RideLog_count + 1;
    const std::string path = LogPath(session, n);
    if (auto item = FirstItem(path)) {
        const std::string text = "File already exists: " + NormalPath(path) + "\n" + *item +
                                 "\nUse this one ?\n" + "Yes = Use this file, with name as shown.\n" +
                                 "No  = Delete and replace with new file.\n" +
                                 "Cancel = Exit this option to rename file.";
        const MsgAnswer a =
            platform.dialogs.Message(text, MsgButtons::YesNoCancel, MsgIcon::Exclamation, kStartTitle);
        if (a == MsgAnswer::Cancel) return {};
        if (a == MsgAnswer::Yes) {
            const std::string header = kStartedHeader;
            Register(s, item->compare(0, header.size(), header) == 0 ? item->substr(header.size()) : *name);
            session.Settings_Changed = 1;
            session.ridelog.RideLog_current = n;
            return {true, true};
        }
    }
    std::string error;
    if (!WriteFileAtomic(path, NewRideLogFileText(*name), &error)) {
        Report_Error(platform.dialogs, "Start_RideLog", rw_errors::PathAccess(error));
        return {};
    }
    Register(s, *name);
    session.Settings_Changed = 1;
    session.ridelog.RideLog_current = n;
    return {true, true};
}

}  // namespace

RideLogStart Start_RideLog(Session& session, Platform& platform, int index) {
    if (index == session.settings.RideLog_count + 1) return StartNew(session, platform);
    const std::string path = LogPath(session, index);
    if (!FirstItem(path)) {
        platform.dialogs.Message("File not found.\n" + NormalPath(path) + "\nExiting RideLog Option.",
                                 MsgButtons::Ok, MsgIcon::Exclamation, kStartTitle);
        return {};
    }
    session.ridelog.RideLog_current = index;
    return {true, false};
}

RideLogReadOutcome Read_RideLog(Session& session, Platform& platform) {
    RideLogState& log = session.ridelog;
    log.Rides.clear();
    log.unreadExisting = false;
    const std::string path = LogPath(session, log.RideLog_current);
    ReadFailure why;
    auto lines = ReadTextLines(path, &why);
    if (!lines) {
        log.unreadExisting = !why.missing;
        const std::string reason = why.missing ? std::string() : NormalPath(path) + " " + why.what;
        const MsgAnswer a = platform.dialogs.Message(ReadFailureText(session, reason), MsgButtons::YesNo,
                                                     MsgIcon::Exclamation, kProgramTitle);
        return a == MsgAnswer::Yes ? RideLogReadOutcome::EndProgram : RideLogReadOutcome::Continue;
    }
    RideLogParse parse = ParseRideLogLines(*lines);
    log.Rides = std::move(parse.rides);
    if (parse.full)
        platform.dialogs.Message(FullLogText() + "\nThe parameter, RLparm, needs to be increased.",
                                 MsgButtons::Ok, MsgIcon::Exclamation, kProgramTitle);
    if (!parse.notes.empty() &&
        platform.dialogs.Message(NotesText(parse), MsgButtons::YesNo, MsgIcon::Exclamation, kProgramTitle) ==
            MsgAnswer::No) {
        log.Rides.clear();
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

    RideLogState& log = session.ridelog;
    for (int i = 1; i <= log.Ride_Count(); ++i) {
        if (auto what = RideWriteProblem(log.Rides[static_cast<size_t>(i - 1)])) {
            Report_Error(platform.dialogs, kWriter,
                         rw_errors::PathAccess("ride " + Digits(i) + ": " + *what));
            return RideLogWriteOutcome::Failed;
        }
    }
    const std::string path = LogPath(session, log.RideLog_current);
    std::string error;
    if (log.unreadExisting && PathTaken(path)) {
        // The rides of a file that could not be read would be lost under the new one.
        Report_Error(platform.dialogs, kWriter,
                     rw_errors::PathAccess(NormalPath(path) + " exists but was not read"));
        return RideLogWriteOutcome::Failed;
    }
    if (answer == MsgAnswer::Yes) {
        if (!FileExists(path)) {
            Report_Error(platform.dialogs, kWriter, rw_errors::FileNotFound());
            return RideLogWriteOutcome::Failed;
        }
        if (!CopyFileOver(path, session.DataPath(RideLogBackupName(log.RideLog_current)), &error)) {
            Report_Error(platform.dialogs, kWriter, rw_errors::PathAccess(error));
            return RideLogWriteOutcome::Failed;
        }
    }
    const std::string title = session.settings.RideLog[static_cast<size_t>(log.RideLog_current)];
    if (!WriteFileAtomic(path, RideLogFileText(title, log.Rides), &error)) {
        Report_Error(platform.dialogs, kWriter, rw_errors::PathAccess(error));
        return RideLogWriteOutcome::Failed;
    }
    log.RideLog_changed = 0;
    return RideLogWriteOutcome::Written;
}

std::string FullLogText() {
    return "RIDELOG.LIB file is full.\nMaximum number of rides has been reached. " + Digits(kMaxRides);
}

bool RoomForRide(const Session& session, Platform& platform) {
    if (session.ridelog.Ride_Count() < kMaxRides) return true;
    platform.dialogs.Message(FullLogText() + "\nThis ride is not saved.", MsgButtons::Ok,
                             MsgIcon::Exclamation, kProgramTitle);
    return false;
}
