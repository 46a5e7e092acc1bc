#pragma once
// Reading, writing and starting ride logs with the rider's answers. These functions never change the
// running option; the window code does.

struct Platform;
struct Session;

enum class RideLogReadOutcome { Continue, EndProgram, Leave };

// Fills session.ridelog with the file of log RideLog_current. A file that cannot be read is reported
// (Yes ends the program, No goes on with an empty log); a full file is cut at 4000 rides after its
// message; lines that cannot be written back as they are are named, and the rider chooses to open the
// log anyway or to leave it untouched (Leave).
RideLogReadOutcome Read_RideLog(Session& session, Platform& platform);

enum class RideLogWriteOutcome { Written, Cancelled, Failed };

// Asks about a backup, then rewrites the log's file from the table. Every ride is checked before the
// file is touched; a failure is reported and leaves RideLog_changed at 1.
RideLogWriteOutcome Write_RideLog(Session& session, Platform& platform);

// What Start_RideLog decided.
struct RideLogStart {
    bool open = false;         // open the window on log RideLog_current
    bool menuChanged = false;  // a log was registered: the RideLog menu gets an item
};

// Starts ride log `index` (1-based; Settings.RideLog_count + 1 starts a new log) and sets
// RideLog_current. A new log asks for the rider's name and about an existing file of its number.
RideLogStart Start_RideLog(Session& session, Platform& platform, int index);

// Whether one more ride fits; when not, the refusal is shown.
bool RoomForRide(const Session& session, Platform& platform);
