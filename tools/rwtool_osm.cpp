/*
 * Builds a region's road files from an OpenStreetMap extract. CmdImportOsm checks the options and
 * reads the extract, showing progress on standard error. It then builds the road database, clipped
 * to the bbox and with elevations from the --dem folder, clamps the elevations and places the
 * files in the output folder. Only after that does it print what was kept, left out and changed. A
 * malformed bbox is a usage error, while a well-formed but misordered or out-of-range one is a
 * failure. warnOtherDataFolder runs last, on the settings file in the output folder.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/settings_file.h"
#include "common/file_read.h"
#include "common/numtext.h"
#include "common/path_resolve.h"
#include "common/session.h"
#include "osm/extract_reader.h"
#include "osm/hgt_tile.h"
#include "osm/region_builder.h"
#include "osm/region_files.h"
#include "roads/one_way_file.h"
#include "roads/road_file_writer.h"
#include "tools/rwtool.h"

namespace {

constexpr const char* kUsage = "import-osm EXTRACT [--dem DIR] [--bbox W,S,E,N] [--out DIR]";
// A reading that takes longer than this shows how far it has come.
constexpr std::chrono::milliseconds kQuietReading{1000};

// Four numbers joined by commas, with spaces allowed around them and nothing after: "1,2,3" and
// "1,2,3,4x" both fail. The order and range of the numbers are left to badBox.
bool parseBox(const std::string& text, BoundingBox& box) {
    std::istringstream in(text);
    double v[4];
    char comma = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0 && (!(in >> comma) || comma != ',')) return false;
        if (!(in >> v[i])) return false;
    }
    if (!(in >> std::ws).eof()) return false;
    box = {v[0], v[1], v[2], v[3]};
    return true;
}

std::string boxText(const BoundingBox& b) {
    return Trim(Str(b.west)) + "," + Trim(Str(b.south)) + "," + Trim(Str(b.east)) + "," + Trim(Str(b.north));
}

// For "10,50,9,51", west 10 is not below east 9, so the box is refused; the edges are also checked
// against ±180 and ±90 degrees.
std::optional<std::string> badBox(const BoundingBox& b) {
    if (b.west >= b.east || b.south >= b.north || b.west < -180 || b.east > 180 || b.south < -90 ||
        b.north > 90)
        return "The bbox " + boxText(b) +
               " is no box: give west,south,east,north in degrees, west below east "
               "and south below north.";
    return std::nullopt;
}

void printTally(const char* head, const ImportTally& tally) {
    // An empty tally prints nothing, not even its heading.
    if (tally.Items().empty()) return;
    std::cout << head << "\n";
    for (const auto& [reason, count] : tally.Items()) std::cout << "  " << count << " " << reason << "\n";
}

// The files of the region, plus a settings file and an empty routes file where the folder has none,
// so the program opens the folder without a question.
std::vector<std::pair<std::string, std::string>> regionFiles(const RoadDatabase& db, const std::string& out) {
    std::vector<std::pair<std::string, std::string>> files = {{"ROADS3a.LIB", RoadsAText(db)},
                                                              {"ROADS3b.LIB", RoadsBText(db)},
                                                              {"START.LIB", StartFileText(db)},
                                                              {kOneWayFileName, OneWayFileText(db)}};
    std::error_code ec;
    // The settings and routes files are added only when missing, so a folder already in use keeps
    // its own.
    if (!std::filesystem::exists(std::filesystem::path(out) / kIniFileName, ec)) {
        Settings settings;
        files.emplace_back(kIniFileName, IniFileText(settings));
    }
    if (!std::filesystem::exists(std::filesystem::path(out) / "ROUTES3.LIB", ec))
        files.emplace_back("ROUTES3.LIB", "");
    return files;
}

// Prints the reading's progress once it has taken longer than a moment, every tenth of the way.
class ReadingProgress {
  public:
    explicit ReadingProgress(std::string extract) : extract_(std::move(extract)) {}
    void operator()(int percent) {
        // Silent for the first second; after that, a line whenever the tens digit changes. shown_
        // starts at -10, so a first call at 7 % prints (0 differs from -1); after that, 9 % is
        // skipped and 15 % prints.
        if (std::chrono::steady_clock::now() - start_ < kQuietReading || percent / 10 == shown_ / 10) return;
        std::cerr << "Reading " << extract_ << ": " << percent << " %\n";
        shown_ = percent;
    }

  private:
    std::string extract_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    int shown_ = -10;
};

// RW_IMPORT_STOP_AFTER=N kills the import after the N-th step of writing the files that is on the disk:
// the tests' way to cut the writing short at a chosen moment.
std::function<void()> stopHook() {
    const char* text = std::getenv("RW_IMPORT_STOP_AFTER");
    // Unset or empty means no hook. A value that is not a number reads as 0, which the counter
    // never equals after its first increment, so the import then never stops.
    if (!text || !*text) return {};
    const long stopAt = std::strtol(text, nullptr, 10);
    return [stopAt, steps = 0L]() mutable {
        if (++steps == stopAt) std::raise(SIGKILL);
    };
}

std::string noRoadText(const RegionImport& result) {
    return "The extract holds no rideable road: none of the " + std::to_string(result.kept.Count("ways")) +
           " ways kept makes a road of two or more points.";
}

// A settings file already in the folder whose path$ names another folder has the program read its roads
// from there, not from the files just written. The rider is told; the settings stay theirs to change.
void warnOtherDataFolder(const std::string& out) {
    namespace fs = std::filesystem;
    const fs::path ini = fs::path(out) / kIniFileName;
    const auto lines = ReadTextLines(ini.string());
    std::error_code ec;
    std::string home = fs::absolute(out, ec).lexically_normal().string();
    // No readable settings file, or an output folder whose absolute path cannot be formed, leaves
    // nothing to warn about.
    if (!lines || ec) return;
    if (home.back() != '/') home += '/';
    Session session;
    session.home = home;
    ParseIniLines(*lines, session.settings);
    // The settings' path$, resolved with the output folder as home.
    const std::string data = session.DataPath("");
    // A comparison that fails sets ec, and then the warning is printed as well.
    if (fs::equivalent(data, home, ec) && !ec) return;
    std::cerr << "Warning: " << NormalPath(ini.string()) << " sets path$ = " << session.settings.path
              << ", so the program reads its roads from " << data << ", not from the files written here.\n"
              << "Set path$ = ./ in it to ride on the imported region.\n";
}

}  // namespace

int CmdImportOsm(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    std::string dem, bboxText, out = ".";
    const bool hasDem = TakeOption(args, "--dem", dem, bad);
    const bool hasBox = TakeOption(args, "--bbox", bboxText, bad);
    TakeOption(args, "--out", out, bad);
    BoundingBox box;
    // Anything wrong in the command line itself is a usage error with exit status 2; a well-formed
    // bbox that is no box fails below with exit status 1.
    if (bad || args.size() != 1 || (hasBox && !parseBox(bboxText, box))) return Usage(kUsage);
    if (hasBox)
        if (auto why = badBox(box)) return Fail(*why);
    std::error_code ec;
    // The elevation folder is checked before the extract is read, and the message says whether the
    // path is a file or absent.
    if (hasDem && !std::filesystem::is_directory(dem, ec))
        return Fail("The elevation folder " + dem +
                    (std::filesystem::exists(dem, ec) ? " is a file, not a folder of .hgt tiles."
                                                      : " does not exist."));

    const std::string& extract = args[0];
    auto input = ReadExtract(extract, ReadingProgress(extract));
    if (!input.ok()) return Fail(input.problem().text);
    // Checked only when the extract states its extent.
    if (hasBox && input.value().hasExtent && !box.Meets(input.value().extent))
        return Fail("The bbox " + boxText(box) + " lies outside the extract, which covers " +
                    boxText(input.value().extent) + ".");

    ElevationSource elevations(hasDem ? dem : std::string());
    RegionImport result = BuildRegion(std::move(input.value()),
                                      hasBox ? std::optional<BoundingBox>(box) : std::nullopt, elevations);
    if (!result.error.empty()) return Fail(result.error);
    // A region with no rideable road is refused before any file is written.
    if (RideableRoads(result.db) == 0) return Fail(noRoadText(result));
    const long clamped = ClampElevations(result.db);
    // Nothing is reported as kept or written unless the files are placed.
    if (Outcome placed = PlaceFiles(out, regionFiles(result.db, out), {CheckRegionFiles, stopHook()});
        !placed.ok())
        return Fail(placed.problem().text);

    printTally("Kept:", result.kept);
    printTally("Left out:", result.leftOut);
    printTally("Changed to fit the road files:", result.changed);
    if (!hasDem) std::cout << "No --dem folder was given: every elevation is 0 ft.\n";
    if (elevations.VoidCount() > 0)
        std::cout << elevations.VoidCount()
                  << " points lie in voids of the elevation tiles and stand at 0 ft.\n";
    if (clamped > 0)
        std::cout << clamped << " points lie beyond the elevations the road files hold and stand at "
                  << kLowestElevation << " or " << kHighestElevation << " ft.\n";
    std::cout << "Wrote ROADS3a.LIB, ROADS3b.LIB, START.LIB and " << kOneWayFileName << " into " << out
              << ".\n";
    if (!result.warning.empty()) std::cerr << "Warning: " << result.warning << "\n";
    warnOtherDataFolder(out);
    return 0;
}
