/*
 * Loads the road data files and turns any failure into the text of a start-up box. readOne reads a
 * file's bytes, runs the given parser on them, and puts the full path on any problem it gets back.
 * ReadRoadFiles first settles the folder, then reads ROADS3a.LIB, ROADS3b.LIB and ONEWAY.LIB in
 * that order. ONEWAY.LIB comes last because its parser refuses roads that have no points yet.
 * LoadRoadFiles and LoadStartFile wrap these reads with the message boxes, whose wording depends
 * on whether the problem has a line number.
 */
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

using Parser = Outcome (*)(std::string_view, RoadDatabase&);

Outcome readOne(const std::string& path, Parser parse, RoadDatabase& db) {
    ReadFailure why;
    const auto bytes = ReadFileBytes(path, &why);
    // A missing file needs no more words than the box's own; anything else says what is there.
    if (!bytes) return Problem{path, 0, why.missing ? std::string() : "The file " + why.what + "."};
    Outcome parsed = parse(bytes->View(), db);
    if (parsed.ok()) return parsed;
    Problem p = parsed.problem();
    // Parsers name their file by its bare name; the full path replaces it here.
    p.file = path;
    return p;
}

// ONEWAY.LIB beside the road files; a folder without it (the example region) has every road two-way.
Outcome readOneWays(const std::string& path, RoadDatabase& db) {
    db.One_Way.Road.clear();
    // A file that is not there is no fault. The map was cleared just above, so no earlier list
    // stays behind.
    if (!PathTaken(path)) return {};
    return readOne(path, ParseOneWayFile, db);
}

// The second line of a box: which line is wrong and how; nothing when the file could not be opened.
std::string problemLine(const Problem& p) {
    if (p.line > 0) return ProblemLineText(p) + "\n";
    return p.text.empty() ? std::string() : p.text + "\n";
}

std::string roadFileMessage(const Problem& p, const std::string& dataDir) {
    return RoadFileHeadline(p) + "\n" + problemLine(p) + "in Directory: " + dataDir + "\n" +
           "If directory is incorrect, then edit RWv30.INI\n" + "and change the 'Path$' variable.   \n" +
           "Put the " + p.file + " file into this directory.\n" +
           "OK to edit RWv30.INI, CANCEL to Exit Routewright.";
}

std::string startFileMessage(const Problem& p, const std::string& dataDir) {
    return "Cannot find/open START.LIB file.\n" + problemLine(p) + "in Directory: " + dataDir + "\n" +
           "If directory is incorrect, then edit RWv30.INI\n" + "and change the 'Path$' variable.   \n" +
           "Put the START.LIB file into this directory.\n" + "YES to exit Routewright, NO to continue.";
}

}  // namespace

std::string RoadFileHeadline(const Problem& p) {
    if (p.line > 0) return "Cannot use " + p.file + " file: it is damaged.";
    return (p.text.empty() ? "Cannot find/open " : "Cannot open ") + p.file + " file.";
}

std::string RoadFileProblemText(const Problem& p) {
    const std::string detail = problemLine(p);
    // problemLine ends in "\n" for the boxes; the command line drops that last character.
    return RoadFileHeadline(p) + (detail.empty() ? "" : "\n" + detail.substr(0, detail.size() - 1));
}

Outcome ReadRoadFiles(const std::string& pathA, const std::string& pathB, RoadDatabase& db) {
    // parent_path is empty for a bare file name, and "." stands in for it when settling.
    const std::string folder = std::filesystem::path(pathA).parent_path().string();
    if (Outcome settled = SettleFolder(folder.empty() ? "." : folder); !settled.ok())
        return Problem{pathA, 0, settled.problem().text};
    if (Outcome p = readOne(pathA, ParseRoadsA, db); !p.ok()) return p;
    if (Outcome p = readOne(pathB, ParseRoadsB, db); !p.ok()) return p;
    // With no folder the name is resolved as it stands; otherwise it is joined to the folder with
    // "/".
    return readOneWays(ResolvePath((folder.empty() ? std::string() : folder + "/") + kOneWayFileName), db);
}

Outcome LoadRoadFiles(Session& session) {
    const Outcome read =
        ReadRoadFiles(session.DataPath("ROADS3a.LIB"), session.DataPath("ROADS3b.LIB"), session.roads);
    if (read.ok()) return read;
    const Problem& p = read.problem();
    // The file and line are kept, so callers can still tell the kind of fault, while the text
    // becomes the whole box.
    return Problem{p.file, p.line, roadFileMessage(p, session.settings.path)};
}

Outcome LoadStartFile(Session& session) {
    const Outcome read = readOne(session.DataPath("START.LIB"), ParseStartFile, session.roads);
    if (read.ok()) return read;
    session.roads.Start_Location.clear();
    const Problem& p = read.problem();
    return Problem{p.file, p.line, startFileMessage(p, session.settings.path)};
}
