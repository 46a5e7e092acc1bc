#pragma once
#include <optional>
#include <string>

#include "common/problem.h"
#include "common/road_model.h"

struct Session;

// Reads ROADS3a.LIB at `pathA` and ROADS3b.LIB at `pathB` into `db`, without any dialog, and the
// one-way roads of ONEWAY.LIB beside `pathA` when it is there. Nothing when all are sound; otherwise the
// first fault, its `file` set to the full path of the file concerned.
// The folder of `pathA` is settled first: an import that was killed there is finished or cleared.
Outcome ReadRoadFiles(const std::string& pathA, const std::string& pathB, RoadDatabase& db);

// The first line of a message about a road file that was not taken in: missing, there but unreadable,
// or read and refused ("Cannot use /data/ROADS3b.LIB file: it is damaged.").
std::string RoadFileHeadline(const Problem& p);

// The headline and, below it, the faulty line or the reason, for the command line.
std::string RoadFileProblemText(const Problem& p);

// Reads the data directory's ROADS3a.LIB and ROADS3b.LIB (and ONEWAY.LIB) into session.roads. A file
// that is missing, unreadable or damaged gives the problem whose text is the start-up box: the file, the
// faulty line when there is one, and the data directory.
Outcome LoadRoadFiles(Session& session);

// Reads the data directory's START.LIB into session.roads.Start_Location. When it is missing or
// unreadable the start locations are emptied and the problem's text is the start-up box.
Outcome LoadStartFile(Session& session);
