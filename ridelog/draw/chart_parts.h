#pragma once
#include <string>
#include <vector>

#include "ridelog/draw/ride_log_charts.h"

// What the small and the large ride log charts draw alike.

inline const Rgb kChartGrid = Palette(7);      // light grey
inline const Rgb kChartBoundary = Palette(9);  // light blue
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

// A dotted light grey grid line, one pixel wide.
void Dotted(Canvas& c, double x1, double y1, double x2, double y2);
// `text` with its top-left corner at (x, y) in `colour`.
void PrintAtPoint(Canvas& c, double x, double y, const std::string& text, Rgb colour);

// The pace chart's grid, class boundaries (to `right`: 140 small, 150 large), class names and crosses.
void PaceBody(Canvas& c, const std::vector<YearGroup>& groups, double right, int boundaryWidth);
void MarkCross(Canvas& c, double x, double y, Rgb colour);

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
