#include "roads/road_files.h"

#include <filesystem>

#include "common/file_set.h"
#include "common/session.h"
#include "common/textfile.h"
#include "roads/one_way_file.h"
#include "roads/roads_a_reader.h"
#include "roads/roads_b_reader.h"
#include "roads/start_file_reader.h"

namespace {

using Parser = std::optional<LoadProblem> (*)(std::string_view, RoadDatabase&);

std::optional<LoadProblem> readOne(const std::string& path, Parser parse, RoadDatabase& db) {
    ReadFailure why;
    const auto text = ReadWholeFile(path, &why);
    std::optional<LoadProblem> problem;
    if (!text)
        // A missing file needs no more words than the box's own; anything else says what is there.
        problem = LoadProblem{path, 0, why.missing ? std::string() : "The file " + why.what + "."};
    else
        problem = parse(*text, db);
    if (problem) problem->file = path;
    return problem;
}

// ONEWAY.LIB beside the road files; a folder without it (the example region) has every road two-way.
std::optional<LoadProblem> readOneWays(const std::string& path, RoadDatabase& db) {
    db.One_Way.Road.clear();
    if (!PathTaken(path)) return std::nullopt;
    return readOne(path, ParseOneWayFile, db);
}

// The second line of a box: which line is wrong and how; nothing when the file could not be opened.
std::string problemLine(const LoadProblem& p) {
    if (p.line > 0) return ProblemLineText(p) + "\n";
    return p.what.empty() ? std::string() : p.what + "\n";
}

std::string roadFileMessage(const LoadProblem& p, const std::string& dataDir) {
    return RoadFileHeadline(p) + "\n" + problemLine(p) + "in Directory: " + dataDir + "\n" +
           "If directory is incorrect, then edit RWv30.INI\n" + "and change the 'Path$' variable.   \n" +
           "Put the " + p.file + " file into this directory.\n" +
           "OK to edit RWv30.INI, CANCEL to Exit Routewright.";
}

std::string startFileMessage(const LoadProblem& p, const std::string& dataDir) {
    return "Cannot find/open START.LIB file.\n" + problemLine(p) + "in Directory: " + dataDir + "\n" +
           "If directory is incorrect, then edit RWv30.INI\n" + "and change the 'Path$' variable.   \n" +
           "Put the START.LIB file into this directory.\n" + "YES to exit Routewright, NO to continue.";
}

}  // namespace

std::string RoadFileHeadline(const LoadProblem& p) {
    if (p.line > 0) return "Cannot use " + p.file + " file: it is damaged.";
    return (p.what.empty() ? "Cannot find/open " : "Cannot open ") + p.file + " file.";
}

std::string RoadFileProblemText(const LoadProblem& p) {
    const std::string detail = problemLine(p);
    return RoadFileHeadline(p) + (detail.empty() ? "" : "\n" + detail.substr(0, detail.size() - 1));
}

std::optional<LoadProblem> ReadRoadFiles(const std::string& pathA, const std::string& pathB,
                                         RoadDatabase& db) {
    std::string unsettled;
    const std::string folder = std::filesystem::path(pathA).parent_path().string();
    if (!SettleFolder(folder.empty() ? "." : folder, unsettled)) return LoadProblem{pathA, 0, unsettled};
    if (auto p = readOne(pathA, ParseRoadsA, db)) return p;
    if (auto p = readOne(pathB, ParseRoadsB, db)) return p;
    return readOneWays(ResolvePath((folder.empty() ? std::string() : folder + "/") + kOneWayFileName), db);
}

Outcome LoadRoadFiles(Session& session) {
    auto problem =
        ReadRoadFiles(session.DataPath("ROADS3a.LIB"), session.DataPath("ROADS3b.LIB"), session.roads);
    if (!problem) return Outcome();
    return Problem{problem->file, problem->line, roadFileMessage(*problem, session.settings.path)};
}

Outcome LoadStartFile(Session& session) {
    const auto problem = readOne(session.DataPath("START.LIB"), ParseStartFile, session.roads);
    if (!problem) return Outcome();
    session.roads.Start_Location.clear();
    return Problem{problem->file, problem->line, startFileMessage(*problem, session.settings.path)};
}
