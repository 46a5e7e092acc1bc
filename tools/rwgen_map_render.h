#pragma once
// Drawing the example region's base map: shaded relief with elevation tints, contour lines every
// 200 feet, the sea and a lake, the roads as grey lines and the town names.
#include <array>
#include <string>
#include <vector>

#include "common/road_model.h"
#include "tools/rwgen_raster.h"

struct MapPoint {
    double x = 0, y = 0;  // degrees west, degrees north
};

struct MapTown {
    std::string name;
    MapPoint at;
};

struct MapScene {
    std::vector<std::vector<MapPoint>> roads;  // every road's line, stored points in order
    std::vector<MapTown> towns;
    MapPoint lake;                  // centre of the reservoir
    double lakeRx = 0, lakeRy = 0;  // its half axes, degrees
};

// What a picture shows at one level.
struct MapStyle {
    bool contours = true;
    bool roads = true;
    int roadWidth = 1;  // pixels
    int textScale = 1;  // pixels a font pixel
    bool towns = true;
    std::string title;  // written at the top centre (the overview pictures)
};

struct MapBounds {
    double xmin, ymin, xmax, ymax;  // xmax at the left edge
};

MapScene BuildMapScene(const RoadDatabase& db);
MapStyle TileStyle(int level);
const std::array<Rgb8, 256>& MapPalette();
IndexedImage RenderMap(const MapScene& scene, const MapBounds& bounds, int width, int height,
                       const MapStyle& style);

// The travel arrows (arw21*.ico), the move hands, the zoom and the centre cursors.
bool WriteMapCursors(const std::string& outDir, std::string& error);
