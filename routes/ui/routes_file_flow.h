#pragma once
// The routes file as the windows handle it: the questions around reading and writing it.

struct Session;
struct Platform;

enum class RoutesReadOutcome { Continue, EndProgram };

// Replaces the route table with the routes file of the data directory. On failure the user chooses:
// Yes ends the program (EndProgram is returned), No continues with the table as it was; a file that
// exists but was not read is then moved aside (RouteTable::keepUnreadAs) before the next write. A
// `reload` the user asked for is confirmed when it succeeds.
RoutesReadOutcome Read_Routes_file(Session& session, Platform& platform, bool reload = false);

// Asks whether to keep a backup, then rewrites the routes file from the table. True when the file was
// written (Routes_Changed is then 0); Cancel and failures leave Routes_Changed as it was.
bool Write_Routes_file(Session& session, Platform& platform);

// Writes the routes file from the table at once, without the backup question (StoreRoutesFile). False
// (reported) when it cannot be written.
bool StoreRoutesNow(Session& session, Platform& platform);

enum class RoutesSaveOutcome {
    Unchanged,  // Routes_Changed was 0: nothing to write
    Written,
    Declined,  // Cancel in the backup question: nothing written, by the user's choice
    Failed,    // the write failed and was reported; Routes_Changed stays 1
};

// Writes the routes file (asking about the backup first) when the routes changed since the last write,
// and tells a Cancel apart from a failure: leaving the program goes on after a Cancel, not after a failure.
RoutesSaveOutcome SaveChangedRoutes(Session& session, Platform& platform);
