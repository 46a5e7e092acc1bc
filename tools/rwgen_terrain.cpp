#include "tools/rwgen_terrain.h"

#include <algorithm>
#include <cmath>

namespace {

// Position across the region: u 0 at the east edge, 1 at the west edge; v 0 south, 1 north.
double acrossU(double x) {
    return (x - kRegionEast) / (kRegionWest - kRegionEast);
}
double alongV(double y) {
    return (y - kRegionSouth) / (kRegionNorth - kRegionSouth);
}

double ridgeU(double v) {
    return 0.40 + 0.25 * v + 0.02 * std::sin(5.0 * v);
}

// Height of the crest above the foothills, feet.
double crestHeight(double v) {
    return 1900 + 280 * std::sin(3.1 * v + 0.4) + 130 * std::sin(9.0 * v + 1.3);
}

double smoothStep(double lo, double hi, double t) {
    const double s = std::clamp((t - lo) / (hi - lo), 0.0, 1.0);
    return s * s * (3 - 2 * s);
}

}  // namespace

double RidgeCrestX(double y) {
    return kRegionEast + (kRegionWest - kRegionEast) * ridgeU(alongV(y));
}

double TerrainElevation(double x, double y) {
    const double u = acrossU(x);
    const double v = alongV(y);
    const double d = u - ridgeU(v);
    const double width = d > 0 ? 0.21 : 0.13;  // the western slope is the long one
    const double ridge = crestHeight(v) * std::exp(-(d / width) * (d / width));
    const double hills = 170 * std::sin(11 * u + 2.0) * std::sin(9 * v + 0.7) +
                         80 * std::sin(23 * u + 1.0) * std::sin(19 * v + 2.0);
    const double inland = ridge + 260 + hills * (0.4 + 0.6 * std::min(1.0, ridge / 900));
    // The coastal plain: west of the coast line the ground falls to a few dozen feet.
    const double coastU = 0.86 - 0.06 * v;
    const double plain = smoothStep(coastU - 0.10, coastU + 0.02, u);
    const double shore = 30 + 25 * std::sin(7 * v + 0.5) * std::sin(7 * v + 0.5);
    return std::max(8.0, inland * (1 - plain) + shore * plain);
}
