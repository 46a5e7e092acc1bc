#pragma once
#include <string>
#include <vector>

#include "ridelog/draw/ride_log_charts.h"
#include "views/draw/draw_kit.h"

// What the small and the large ride log charts draw alike.

inline const Rgb kChartGrid = Palette(palette::LightGrey);
inline const Rgb kChartBoundary = Palette(palette::Blue);  // light blue
// The pace chart's crosses: a mile to either side, a fifth of a mile an hour up and down.
inline constexpr CrossSize kPaceCross{1, 0.2};
inline const int kChartMonthStart[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Consecutive list lines of one year, with what the labels and legends tell of it.
struct YearGroup {
    std::string year;  // four digits, as the year filter shows it
    Rgb colour;
    double miles = 0;
    int lastWeek = 1;
    std::vector<ChartRide> rides;
};

// The groups of the lines that have a year, in list order.
std::vector<YearGroup> GroupsOf(const std::vector<std::string>& lines, const ChartColours& colours);

// A dotted light grey grid line.
void Dotted(Canvas& c, double x1, double y1, double x2, double y2);

// The pace chart's grid, class boundaries (to `right`: 140 small, 150 large), class names and crosses;
// the grid in round figures of `units`, the lines' figures in them too.
void PaceBody(Canvas& c, const std::vector<YearGroup>& groups, double right, int boundaryWidth,
              UnitSystem units);

// "yyyy, total" and "yy, average weekly miles up to the year's last listed week".
std::string CumulativeLabel(const YearGroup& g);
std::string WeeklyLabel(const YearGroup& g);

void CumulativeGrid(Canvas& c, const ChartScale& s);
// One curve per year group; the small chart starts each at the year's beginning, the large one at the
// year's first ride.
void CumulativeCurves(Canvas& c, const std::vector<YearGroup>& groups, bool fromFirstRide);

void WeeklyGrid(Canvas& c, const ChartScale& s);
// Bars side by side: each week holds one slot per year group and `spare` empty ones.
void WeeklyBars(Canvas& c, const std::vector<YearGroup>& groups, int spare);
