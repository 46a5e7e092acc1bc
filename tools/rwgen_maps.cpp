/*
 * Generates the example region's map files. It reads the road database, builds one map scene,
 * renders a GIF for every tile at levels 2 to kMapLevels and an overview picture for each named
 * region, and then writes the cursors. Tile names and bounds come from the MapState tile
 * arithmetic, so each tile's centre is set, located and measured before it is drawn. Any failure
 * stops the run with a message in error, and files already written stay.
 */
#include "tools/rwgen_maps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "common/map_state.h"
#include "roads/road_files.h"
#include "tools/rwgen_map_render.h"
#include "tools/rwgen_raster.h"
#include "tools/rwgen_terrain.h"
#include "views/map_regions.h"
#include "views/map_tiles.h"

namespace {

constexpr int kTileW = 200, kTileH = 250;    // every level: one degree of Y 1.25 times one of X
constexpr int kThumbW = 150, kThumbH = 125;  // a region's overview picture (0.75 x 0.5 degrees)

std::string diskPath(const std::string& outDir, const std::string& stored) {
    std::string p = stored;
    // Stored names use backslashes. The result is simply appended to outDir, so outDir must end in
    // a separator.
    std::replace(p.begin(), p.end(), '\\', '/');
    return outDir + p;
}

bool writePicture(const std::string& path, const IndexedImage& image, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Sets the message and returns false in one comma expression.
    if (ec) return error = "cannot create the folder of " + path + ": " + ec.message(), false;
    return WriteGif(path, image, MapPalette(), error);
}

// Every tile of the region at one level, named and bounded by the program's own tile arithmetic.
bool genLevel(const MapScene& scene, MapState m, int level, const std::string& outDir, int& count,
              std::string& error) {
    // m is a copy, so setting the level and tile position here leaves the caller's state alone.
    m.Map_Level = level;
    const double s = m.Tile_Size[level];
    // Counts tiles across the current region, rounding so that floating error cannot cut a whole
    // number of tiles short.
    const int cols = static_cast<int>(std::lround((m.Cur_Xmax - m.Cur_Xmin) / s));
    const int rows = static_cast<int>(std::lround((m.Cur_Ymax - m.Cur_Ymin) / s));
    const MapStyle style = TileStyle(level);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Centre of tile (c, r), with columns counted eastward from Cur_Xmax and rows
            // southward from Cur_Ymax.
            m.Map_X = static_cast<float>(m.Cur_Xmax - (c + 0.5) * s);
            m.Map_Y = static_cast<float>(m.Cur_Ymax - (r + 0.5) * s);
            if (!Get_Map_Location(m)) return error = "a tile of the region cannot be named", false;
            // Fills Tile[0] with the bounds of the tile just located; those bounds, not the
            // computed centre, frame the picture.
            Get_Map_MinMax(m, 0);
            const MapTile& t = m.Tile[0];
            const IndexedImage image =
                RenderMap(scene, {t.Xmin, t.Ymin, t.Xmax, t.Ymax}, kTileW, kTileH, style);
            if (!writePicture(diskPath(outDir, Get_Map_Name(m)), image, error)) return false;
            ++count;
        }
    }
    return true;
}

bool genOverviews(const MapScene& scene, const MapState& m, const std::string& outDir, std::string& error) {
    for (size_t i = 0; i < m.Region.size(); ++i) {
        const MapRegion& r = m.Region[i];
        if (r.Name.empty()) continue;
        // Level 1 style turns off contours and towns and draws roads one pixel wide.
        MapStyle style = TileStyle(1);
        style.title = r.Name;
        style.roads = i == 0;  // only the example region's roads are known
        const IndexedImage image =
            RenderMap(scene, {r.Xmin, r.Ymin, r.Xmax, r.Ymax}, kThumbW, kThumbH, style);
        if (!writePicture(outDir + r.Thumb, image, error)) return false;
        if (i == 0) {
            // The first region's picture is written a second time, under the name reported after
            // selecting region 1. That name is worked out on a copy, so m keeps its selection.
            MapState own = m;
            own.Cur_Region = 1;
            SelectRegion(own);
            if (!writePicture(diskPath(outDir, RegionPictureName(own)), image, error)) return false;
        }
    }
    return true;
}

}  // namespace

bool GenMaps(const std::string& dataDir, const std::string& outDir, std::string& error) {
    RoadDatabase db;
    if (Outcome read = ReadRoadFiles(dataDir + "ROADS3a.LIB", dataDir + "ROADS3b.LIB", db); !read.ok())
        return error = "cannot read the roads of " + dataDir + ": " + ProblemLineText(read.problem()), false;
    const MapScene scene = BuildMapScene(db);
    MapState m;
    BuildRegionTable(m);
    m.Cur_Region = 1;
    SelectRegion(m);
    int count = 0;
    // All levels from 2 up share one counter, which is reported when done.
    for (int level = 2; level <= kMapLevels; ++level)
        if (!genLevel(scene, m, level, outDir, count, error)) return false;
    if (!genOverviews(scene, m, outDir, error) || !WriteMapCursors(outDir, error)) return false;
    std::printf("maps: %d tiles, lake at %.3f W %.3f N\n", count, scene.lake.x, scene.lake.y);
    return true;
}
