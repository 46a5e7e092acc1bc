#pragma once
#include <string>

#include "calc/calc_values.h"
#include "calc/friction.h"
#include "calc/gears.h"

// Where a chart's last marker stands, in chart units (log10 mph across).
struct ChartMark {
    bool shown = false;
    double x = 0;
    double y = 0;
};

// The calculator's state, kept while the program runs so that every value is still there at the next
// opening of the window.
struct CalcState {
    CalcValues v{};
    FrictionChoice friction;
    FrictionEnabled enabled;
    GearSelection gears = AnyBikeGears();
    std::string diameterText = "27.000";  // D_text
    std::string gearText;                 // Gear_text as Gears wrote it
    int Cur_Bike = 0;                     // 0 any bike, else the stored bike in use
    // Whether a chart's grid and curves are up to date, so that a new calculation only moves the marker.
    bool Chart1_Valid = false;
    bool Chart2_Valid = false;
    ChartMark Chart1_Mark, Chart2_Mark;
};
