#pragma once
#include <string>
#include <vector>

#include "common/units.h"

// The numbers behind the three ride log charts, taken from the list lines so that the charts show
// exactly the listed rides in list order. The figures are those the lines show (km, metres and km/h in
// metric), so the distance charts count in the rider's unit; the pace chart alone places a ride by its
// stored figures, where its class boundaries lie.

struct ChartRide {
    int year = 0;  // two-digit year
    int month = 0, day = 0;
    std::string bike;
    float miles = 0, feet = 0, speed = 0;
};

// A ride read back from its list line: year 1-2, month 3-4, day 5-6, bike 8, miles 10-14, feet 16-21,
// speed 23-26.
ChartRide ChartRideOf(const std::string& listLine);

// Whether a list line's date begins with a two-digit year; a blank (hand-edited) line belongs to no
// year and stays off the year charts.
bool HasChartYear(const std::string& listLine);

// Day of the year, 1 January being day 1; a month after February of a year divisible by 4 adds one.
// A month outside 1..12 or a day outside 1..31 in a hand-edited date is taken as the nearest one.
int DayOfYear(const ChartRide& ride);
// Week of the year: 1 January to 6 January are week 1; 30 and 31 December (29 to 31 in a leap year)
// belong to week 52, the last the charts show.
int WeekOfYear(int day);

// The colour (index into Chart_Color) of each line: consecutive lines of one year form a group, the
// groups take colours 1, 2, ... in turn, and every group of the last line's year takes colour 0. Past
// the 18th group the colours start again at 1.
std::vector<int> YearColours(const std::vector<std::string>& lines);

struct ChartScale {
    int ymax = 0;
    int step = 0;
};

// The cumulative chart's miles axis from the largest yearly total: 2000/100, 4000/200 or 10000/500.
ChartScale CumulativeScale(const std::vector<std::string>& lines);
// The weekly chart's miles axis from the largest weekly total: 240/20, 300/25 or 600/50.
ChartScale WeeklyScale(const std::vector<std::string>& lines);

// A ride's place on the pace chart: hilly ratio across, speed up (2 mph more on a mountain bike).
// False when the ride cannot be placed: slower than 5 mph, or without miles to divide by (a
// hand-edited ride; it stays off the chart instead of stopping it). The chart's units are feet a mile
// and mph whatever `units` the ride's figures are in.
bool PacePoint(const ChartRide& ride, double& x, double& y, UnitSystem units = UnitSystem::Imperial);

// The list line whose pace point lies nearest to (x, y) in chart units, the first of equally near
// ones; the first line when none can be placed, -1 for an empty list.
int NearestPaceLine(const std::vector<std::string>& lines, double x, double y,
                    UnitSystem units = UnitSystem::Imperial);

// Where the pace chart's grid lines lie (in its units, feet a mile across and mph up) and what they
// read: every 10 feet a mile and every mph, or in metric every 2 metres a km and every 2 km/h.
struct PaceGridLine {
    double at;
    int label;
};
std::vector<PaceGridLine> PaceGridAcross(UnitSystem units);
std::vector<PaceGridLine> PaceGridUp(UnitSystem units);
