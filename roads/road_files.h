#pragma once
#include <optional>
#include <string>

#include "common/road_model.h"
#include "roads/load_problem.h"

struct Session;
struct Platform;

// What start-up does after a data file has been read.
enum class LoadOutcome { Continue, EndProgram };

// Reads ROADS3a.LIB at `pathA` and ROADS3b.LIB at `pathB` into `db`, without any dialog, and the
// one-way roads of ONEWAY.LIB beside `pathA` when it is there. Nothing when all are sound; otherwise the
// first fault, its `file` set to the full path of the file concerned.
// The folder of `pathA` is settled first: an import that was killed there is finished or cleared.
std::optional<LoadProblem> ReadRoadFiles(const std::string& pathA, const std::string& pathB,
                                         RoadDatabase& db);

// The first line of a message about a road file that was not taken in: missing, there but unreadable,
// or read and refused ("Cannot use /data/ROADS3b.LIB file: it is damaged.").
std::string RoadFileHeadline(const LoadProblem& p);

// The headline and, below it, the faulty line or the reason, for the command line.
std::string RoadFileProblemText(const LoadProblem& p);

// Reads the data directory's ROADS3a.LIB and ROADS3b.LIB into session.roads. A file that is missing
// or unreadable is reported in a box naming the file and the data directory (with the faulty line,
// when there is one); OK opens RWv30.INI in the editor, and with either button the program ends.
LoadOutcome Read_Roads_File(Session& session, Platform& platform);

// Reads the data directory's START.LIB into session.roads.Start_Location. When it is missing or
// unreadable a Yes/No box offers to end the program; No goes on without start locations.
LoadOutcome Read_Start_File(Session& session, Platform& platform);
