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

using Parser = std::optional<LoadProblem> (*)(std::string_view, RoadDatabase&);

std::optional<std::string> readBack(const std::string& name, const std::string& path, Parser parse,
                                    RoadDatabase& db) {
    ReadFailure why;
    const auto text = ReadWholeFile(path, &why);
    if (!text) return "The written " + name + " " + why.what + ".";
    if (const auto problem = parse(*text, db))
        return "The written " + name + " would not read back: " + ProblemLineText(*problem) + ".";
    return std::nullopt;
}

}  // namespace

bool PlaceFiles(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files,
                std::string& error, const FileSetOptions& options) {
    return ReplaceFileSet(folder, files, options, error);
}

std::optional<std::string> CheckRegionFiles(const std::function<std::string(const std::string&)>& staged) {
    RoadDatabase db;
    const std::pair<const char*, Parser> files[] = {
        {"ROADS3a.LIB", ParseRoadsA}, {"ROADS3b.LIB", ParseRoadsB}, {"START.LIB", ParseStartFile}};
    for (const auto& [name, parse] : files)
        if (auto why = readBack(name, staged(name), parse, db)) return why;
    if (RideableRoads(db) == 0) return std::string("The written road files hold no road.");
    // After the road files: its lines must name their roads.
    if (auto why = readBack(kOneWayFileName, staged(kOneWayFileName), ParseOneWayFile, db)) return why;
    if (const auto entry = DensifyAllRoads(db))
        return "The written road " + std::to_string(*entry) + " has more points than the program takes.";
    if (!CalcAreaCenters(db).empty())
        return std::string("The written road files have an area without roads.");
    return std::nullopt;
}

long ClampElevations(RoadDatabase& db) {
    long moved = 0;
    for (RoadEntry& road : db.Road) {
        for (Road_Point& p : road.Pts) {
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
    return static_cast<int>(std::count_if(db.Road_List.begin(), db.Road_List.end(), [&](int n) {
        return n >= kFirstRoad && n <= kLastRoad && db.HasPoints(n);
    }));
}
