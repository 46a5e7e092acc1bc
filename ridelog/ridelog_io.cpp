/*
 * Loads, writes and starts the numbered ride log files of a session, with the ride table in
 * session.ridelog and the log titles in session.settings. LoadRideLog parses the file of
 * RideLog_current into the table and returns box texts for a cut or doubtful log. WriteRideLog
 * checks every ride, can back the file up first, then rewrites it with WriteFileAtomic. Starting a
 * log registers it as the index after RideLog_count, from an existing file's header or a new file,
 * and makes it current.
 */
#include "ridelog/ridelog_io.h"

#include "common/error_report.h"
#include "common/numtext.h"
#include "common/session.h"
#include "common/textfile.h"
#include "ridelog/ridelog_file.h"

namespace {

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
    // With 8 notes, 5 lines are listed and then "... and 3 more".
    for (size_t i = 0; i < parse.notes.size() && i < kNotesShown; ++i)
        text += "\nline " + Digits(parse.notes[i].line) + ": " + parse.notes[i].text;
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
    // An empty file gives the item of an empty line, an empty string, not nothing.
    return HeaderItem(lines->empty() ? std::string() : lines->front());
}

void Register(Settings& s, const std::string& title) {
    // The count is raised first, so titles are stored from index 1 and a new log's index is the
    // new count.
    ++s.RideLog_count;
    s.RideLog[static_cast<size_t>(s.RideLog_count)] = title;
}

}  // namespace

std::optional<std::string> RideLogHeaderItem(const Session& session, int index) {
    return FirstItem(LogPath(session, index));
}

std::string RideLogShownPath(const Session& session, int index) {
    return NormalPath(LogPath(session, index));
}

std::string ExistingRideLogQuestion(const Session& session, int index, const std::string& item) {
    return "File already exists: " + RideLogShownPath(session, index) + "\n" + item + "\nUse this one ?\n" +
           "Yes = Use this file, with name as shown.\n" + "No  = Delete and replace with new file.\n" +
           "Cancel = Exit this option to rename file.";
}

void UseExistingRideLog(Session& session, const std::string& item, const std::string& name) {
    const std::string header = kStartedHeader;
    // An item "RideLog File for X" registers X; any other item registers name.
    Register(session.settings,
             item.compare(0, header.size(), header) == 0 ? item.substr(header.size()) : name);
    session.Settings_Changed = 1;
    session.ridelog.RideLog_current = session.settings.RideLog_count;
}

Outcome CreateRideLog(Session& session, const std::string& name) {
    const int n = session.settings.RideLog_count + 1;
    const std::string path = LogPath(session, n);
    // The file is written before registering, so a failed write leaves RideLog_count and the
    // current log unchanged.
    if (Outcome written = WriteFileAtomic(path, NewRideLogFileText(name)); !written.ok())
        return ErrorProblem("Start_RideLog", rw_errors::PathAccess(written.problem().text), path);
    Register(session.settings, name);
    session.Settings_Changed = 1;
    session.ridelog.RideLog_current = n;
    return Outcome();
}

Result<RideLogRead> LoadRideLog(Session& session) {
    RideLogState& log = session.ridelog;
    // Both are reset first, so a failed read never leaves the previous log's rides in the table.
    log.Rides.clear();
    log.unreadExisting = false;
    const std::string path = LogPath(session, log.RideLog_current);
    ReadFailure why;
    auto lines = ReadTextLines(path, &why);
    if (!lines) {
        // A missing file is not marked unread, so a later write may create it. A file that exists
        // but fails to read is marked, and its reason is added to the box.
        log.unreadExisting = !why.missing;
        const std::string reason = why.missing ? std::string() : NormalPath(path) + " " + why.what;
        return Problem{path, 0, ReadFailureText(session, reason)};
    }
    RideLogParse parse = ParseRideLogLines(*lines);
    log.Rides = std::move(parse.rides);
    RideLogRead read;
    if (parse.full) read.fullText = FullLogText() + "\nThe parameter, RLparm, needs to be increased.";
    if (!parse.notes.empty()) read.notesText = NotesText(parse);
    return read;
}

Outcome WriteRideLog(Session& session, bool backup) {
    RideLogState& log = session.ridelog;
    const std::string path = LogPath(session, log.RideLog_current);
    // All rides, numbered from 1 in the message, are checked before the file or its backup is
    // touched, so a refused write changes nothing.
    for (int i = 1; i <= log.Ride_Count(); ++i) {
        if (auto what = RideWriteProblem(log.Rides[static_cast<size_t>(i - 1)]))
            return ErrorProblem(kWriter, rw_errors::PathAccess("ride " + Digits(i) + ": " + *what), path);
    }
    if (log.unreadExisting && PathTaken(path)) {
        // The rides of a file that could not be read would be lost under the new one.
        return ErrorProblem(kWriter, rw_errors::PathAccess(NormalPath(path) + " exists but was not read"),
                            path);
    }
    if (backup) {
        // A backup needs an existing file; a missing one is an error, not a write without backup.
        if (!FileExists(path)) return ErrorProblem(kWriter, rw_errors::FileNotFound(), path);
        const Outcome copied = CopyFileOver(path, session.DataPath(RideLogBackupName(log.RideLog_current)));
        if (!copied.ok()) return ErrorProblem(kWriter, rw_errors::PathAccess(copied.problem().text), path);
    }
    // The title is the settings entry that Register stored at this log's index.
    const std::string title = session.settings.RideLog[static_cast<size_t>(log.RideLog_current)];
    if (Outcome written = WriteFileAtomic(path, RideLogFileText(title, log.Rides)); !written.ok())
        return ErrorProblem(kWriter, rw_errors::PathAccess(written.problem().text), path);
    // Reached only after a successful write; every earlier return leaves RideLog_changed as it
    // was.
    log.RideLog_changed = 0;
    return Outcome();
}

std::string FullLogText() {
    return "RIDELOG.LIB file is full.\nMaximum number of rides has been reached. " + Digits(kMaxRides);
}
