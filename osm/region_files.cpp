/*
 * Checks written road files the way start-up would load them, and offers helpers for the import
 * that writes them: placing a file set, clamping elevations and counting rideable roads.
 * CheckRegionFiles parses each staged file through readBack into one shared scratch database, so
 * each later file is read against what the earlier ones loaded. After the files load, it runs
 * densifying and area centres on that database. The first problem it meets is returned, and the
 * rest are not checked.
 */
#include "osm/region_files.h"

#include <algorithm>
#include <cmath>

#include "common/file_read.h"
#include "osm/region_builder.h"
#include "roads/area_centers.h"
#include "roads/densify.h"
#include "roads/one_way_file.h"
#include "roads/roads_a_reader.h"
#include "roads/roads_b_reader.h"
#include "roads/start_file_reader.h"

namespace {

using Parser = Outcome (*)(std::string_view, RoadDatabase&);

Outcome readBack(const std::string& name, const std::string& path, Parser parse, RoadDatabase& db) {
    ReadFailure why;
    const auto text = ReadWholeFile(path, &why);
    if (!text) return Problem{name, 0, "The written " + name + " " + why.what + "."};
    const Outcome read = parse(*text, db);
    if (read.ok()) return read;
    const Problem& p = read.problem();
    return Problem{name, p.line, "The written " + name + " would not read back: " + ProblemLineText(p) + "."};
}

}  // namespace

Outcome PlaceFiles(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files,
                   const FileSetOptions& options) {
    return ReplaceFileSet(folder, files, options);
}

Outcome CheckRegionFiles(const std::function<std::string(const std::string&)>& staged) {
    RoadDatabase db;
    // Order matters: the three files fill the same `db` in turn.
    const std::pair<const char*, Parser> files[] = {
        {"ROADS3a.LIB", ParseRoadsA}, {"ROADS3b.LIB", ParseRoadsB}, {"START.LIB", ParseStartFile}};
    for (const auto& [name, parse] : files)
        if (Outcome read = readBack(name, staged(name), parse, db); !read.ok()) return read;
    // Checked before the one-way file, so a set with no road fails here first.
    if (RideableRoads(db) == 0) return Problem{"ROADS3b.LIB", 0, "The written road files hold no road."};
    // After the road files: its lines must name their roads.
    if (Outcome read = readBack(kOneWayFileName, staged(kOneWayFileName), ParseOneWayFile, db); !read.ok())
        return read;
    // A returned value is the entry number of a road that has outgrown the point limit.
    if (const auto entry = DensifyAllRoads(db))
        return Problem{
            "ROADS3b.LIB", 0,
            "The written road " + std::to_string(*entry) + " has more points than the program takes."};
    // Any centre this leaves unfound is reported as an area with no roads.
    if (!CalcAreaCenters(db).empty())
        return Problem{"ROADS3a.LIB", 0, "The written road files have an area without roads."};
    return {};
}

long ClampElevations(RoadDatabase& db) {
    long moved = 0;
    for (RoadEntry& road : db.Road) {
        for (Road_Point& p : road.Pts) {
            // NaN becomes 0; anything else is clamped. For example, 120000 becomes 99999 and is
            // counted, while -50 is left as it is.
            const float kept =
                std::isnan(p.Elev) ? 0.0f : std::clamp(p.Elev, kLowestElevation, kHighestElevation);
            if (kept == p.Elev) continue;  // NaN never equals itself, so it is counted too
            p.Elev = kept;
            ++moved;
        }
    }
    return moved;
}

int RideableRoads(const RoadDatabase& db) {
    // Only list entries in the road number range that actually have points are counted.
    return static_cast<int>(std::count_if(db.Road_List.begin(), db.Road_List.end(), [&](int n) {
        return n >= kFirstRoad && n <= kLastRoad && db.HasPoints(n);
    }));
}
