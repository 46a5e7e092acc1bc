#pragma once
// The data files read at start-up, with the boxes that say what went wrong and the user's answers.

class Dialogs;
struct Platform;
struct RoadDatabase;
struct Session;

// What start-up does after a data file has been read.
enum class LoadOutcome { Continue, EndProgram };

// Reads the data directory's ROADS3a.LIB and ROADS3b.LIB into session.roads. A file that is missing
// or unreadable is reported in a box naming the file and the data directory (with the faulty line,
// when there is one); OK opens RWv30.INI in the editor, and with either button the program ends.
LoadOutcome Read_Roads_File(Session& session, Platform& platform);

// Reads the data directory's START.LIB into session.roads.Start_Location. When it is missing or
// unreadable a Yes/No box offers to end the program; No goes on without start locations.
LoadOutcome Read_Start_File(Session& session, Platform& platform);

// The start-up densification; a road that overflows is named in the "Calc_Road_Points" box.
void Calc_Road_Points(RoadDatabase& db, Dialogs& dialogs);

// The area centres; each area without points is reported (a division by zero) in the error box under
// the name "Get_Area_Centers".
void Get_Area_Centers(RoadDatabase& db, Dialogs& dialogs);
