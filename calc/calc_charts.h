#pragma once
#include <array>
#include <vector>

#include "calc/calc_values.h"
#include "calc/gears.h"
#include "common/canvas.h"
#include "common/units.h"
#include "views/line_clip.h"

// The two calculation charts in numbers. Both run across log10 of the speed in mph, 3 to 50 mph; chart 1
// goes up the grade (-15..15 %), chart 2 up the cadence (20..120 turns a minute).

using ChartPoint = CanvasPoint;
using ChartLine = std::vector<ChartPoint>;

struct ChartRange {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
ChartRange SpeedGradeRange();
ChartRange SpeedCadenceRange();

// The chart x of a speed: log10 of it.
double ChartX(double speed);

// The powers the speed-vs-grade chart draws, in lb-mph.
constexpr std::array<int, 6> kChartPowers = {50, 100, 150, 200, 250, 300};

// A power curve of the chart: its round label in the rider's units and the power it stands for in
// lb-mph. Metric draws 100 to 600 watts, close to the imperial curves.
struct ChartPower {
    int label;
    double power;
};
std::array<ChartPower, 6> ChartPowers(UnitSystem units);

// A speed grid line: its round value in the rider's units and where it lies (log10 mph).
struct SpeedMark {
    int label;
    double x;
};
// The speeds of `imperial` (mph) or `metric` (km/h), by `units`, placed on the chart.
std::vector<SpeedMark> SpeedMarks(UnitSystem units, const std::vector<int>& imperial,
                                  const std::vector<int>& metric);

// The steady speed at `grade` and `power` under the calculator's weights, rolling and wind factors and
// wind: the calculator's search, cut to 51 moves.
double CurveSpeed(const CalcValues& v, double grade, double power);

// One power curve: (log10 speed, grade) for every whole grade from -15 to 15.
ChartLine PowerCurve(const CalcValues& v, double power);

// One gear of a stored bike on the speed-vs-cadence chart: the pieces of its line (log10 speed,
// cadence) where the cadence stays in the shifting band.
struct GearLine {
    int chainring = 0;  // scroll positions, 1-based
    int sprocket = 0;
    int front = 0;  // teeth
    int rear = 0;
    bool lowest = false, highest = false;
    std::vector<ChartLine> pieces;
};

// The cadence at `speed` in a gear of `gear` inches.
double ChartCadence(double speed, double gear);

// Every gear the chart draws, chainring by chainring and sprocket from the last (largest) to the first;
// the cross-chained ends are left out (the first sprocket on every chainring but the last, the last
// sprocket on every chainring but the first). Whole speeds from `firstSpeed` to 50 mph; band edges are
// interpolated in log10 speed. The lowest gear starts at `firstSpeed` whatever its cadence and the highest
// runs on to 50 mph. A wheel of 0 inches counts as 27. Nothing for any bike.
std::vector<GearLine> GearLines(const GearSelection& g, double wheelDiameter, int firstSpeed);

// The range as a box to clip at.
inline ClipBox ClipBoxOf(const ChartRange& r) {
    return {r.xmin, r.ymin, r.xmax, r.ymax};
}

// The parts of a line inside the range, cut where it crosses an edge.
std::vector<ChartLine> ClipToRange(const ChartLine& line, const ChartRange& r);
