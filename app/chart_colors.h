#pragma once
#include <array>

#include "common/session.h"

// The colour table of the ride-log charts: entry 0 light red, then three runs of light magenta, light
// cyan, light green, light blue, yellow and grey.
std::array<Rgb, 19> DefaultChartColors();
