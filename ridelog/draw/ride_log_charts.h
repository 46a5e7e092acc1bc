#pragma once
#include <array>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "common/units.h"
#include "ridelog/ride_charts.h"

// The three ride log charts drawn from the list lines: pace against speed and hilly ratio, miles added
// up over the days of each year, and the miles of every week. Small in the ride log window (in the
// canvas's present font), large in the Big window and on a printed page.

using ChartColours = std::array<Rgb, 19>;

// The small charts. Each clears the canvas and sets its own user scale. The lines' figures are in
// `units`, as the list shows them.
void DrawPaceChart(Canvas& c, const std::vector<std::string>& lines, const ChartColours& colours,
                   UnitSystem units = UnitSystem::Imperial);
// The two miles charts return the axis they chose.
ChartScale DrawCumulativeChart(Canvas& c, const std::vector<std::string>& lines, const ChartColours& colours);
ChartScale DrawWeeklyChart(Canvas& c, const std::vector<std::string>& lines, const ChartColours& colours);

// A ride just saved, as a cross on the small pace chart drawn before (its scale is set again).
void MarkSavedRide(Canvas& c, const ChartRide& ride, Rgb colour, UnitSystem units = UnitSystem::Imperial);

// How a large chart is dressed: on the screen or on a printed page.
struct ChartLook {
    std::string font = "Arial";  // labels, legend and title
    double size = 7.5;
    bool bold = false;
    double titleSize = 11.25;
    bool titleBold = false;
    std::string axisFont = "Arial";  // the turned y-axis title
    double axisSize = 10;
    bool axisBold = true;
    int frameWidth = 2;  // pace and cumulative frames
    int weeklyFrameWidth = 2;
    int boundaryWidth = 2;                    // the pace classes' boundaries
    int curveWidth = 1;                       // the cumulative curves
    std::string webAddress;                   // printed at the top right of a page; empty on the screen
    UnitSystem units = UnitSystem::Imperial;  // those of the lines' figures, named in the titles
};

// The user scale of large chart n (1..3): the data range with a fifth of it free on every side.
struct ChartFrame {
    double left = 0, top = 0, width = 1, height = -1;
};
ChartFrame BigChartFrame(int n, const ChartScale& cumulative, const ChartScale& weekly);

// Large chart n (1..3) over the whole canvas with title, axis titles, labelled grid, frame and legend.
void DrawBigChart(Canvas& c, int n, const std::vector<std::string>& lines, const ChartColours& colours,
                  const ChartLook& look);
