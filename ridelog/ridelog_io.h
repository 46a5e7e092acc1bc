#pragma once
#include <optional>
#include <string>

#include "common/problem.h"

struct Session;

// Reading, writing and starting ride logs: the files of Session::ridelog. These functions never ask and
// never change the running option; the window code does (ridelog/ui/ridelog_flow.h).

// What reading a log found besides its rides: the texts of the boxes the window shows, empty when there
// is nothing to say.
struct RideLogRead {
    std::string fullText;   // the file holds more rides than a log keeps: it was cut
    std::string notesText;  // rides that cannot be written back as they are: the rider decides
};

// Fills session.ridelog with the file of log RideLog_current. A file that cannot be read leaves the log
// empty (marked unread when it exists) and gives the problem whose text is its box.
Result<RideLogRead> LoadRideLog(Session& session);

// Rewrites the log's file from the table, first copying it to RIDELOG<n>.BAK when `backup` is set. Every
// ride is checked before the file is touched. Done: RideLog_changed is 0; the problem's text is the
// error box, and RideLog_changed stays 1.
Outcome WriteRideLog(Session& session, bool backup);

// The first item of line 1 of log `index`'s file, or nothing when the file cannot be read.
std::optional<std::string> RideLogHeaderItem(const Session& session, int index);

// The full path of log `index`'s file, as the boxes show it.
std::string RideLogShownPath(const Session& session, int index);

// The question asked when the file of a new log already exists; `item` is its header item.
std::string ExistingRideLogQuestion(const Session& session, int index, const std::string& item);

// Registers the existing file as the next log under the name its header gives (else `name`) and makes
// it the current log.
void UseExistingRideLog(Session& session, const std::string& item, const std::string& name);

// Writes an empty log for rider `name` as the next log, registers it and makes it current.
Outcome CreateRideLog(Session& session, const std::string& name);

// The box refusing a ride into a full log.
std::string FullLogText();
