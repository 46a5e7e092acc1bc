/*
 * Builds the 19-entry chart table: palette 12 first, then the six-index run repeated three times
 * in entries 1 to 18.
 */
#include "app/chart_colors.h"

std::array<Rgb, 19> DefaultChartColors() {
    std::array<Rgb, 19> colours{};
    colours[0] = Palette(12);
    const int run[6] = {13, 11, 10, 9, 14, 8};
    for (size_t j = 0; j < 3; ++j)
        for (size_t k = 0; k < 6; ++k) colours[6 * j + k + 1] = Palette(run[k]);
    return colours;
}
