#pragma once
// The invented landscape of the example region (X 121.7 to 122.3 degrees west, Y 37.0 to 37.5 north):
// a coastal plain near sea level in the west, a ridge from south-east to north-west rising to about
// 2600 feet, and a valley floor in the east.

constexpr double kRegionWest = 122.3;
constexpr double kRegionEast = 121.7;
constexpr double kRegionSouth = 37.0;
constexpr double kRegionNorth = 37.5;
constexpr double kMilesPerDegreeX = 54.9;  // at this latitude
constexpr double kMilesPerDegreeY = 69.0;

// X of the ridge crest at latitude y (degrees).
double RidgeCrestX(double y);

// Ground elevation in feet at map position x (degrees west), y (degrees north); never below 8 feet.
double TerrainElevation(double x, double y);
