#pragma once
#include <array>
#include <string>

#include "calc/calc_state.h"
#include "calc/draw/chart_parts.h"
#include "common/canvas.h"
#include "common/settings.h"
#include "common/units.h"

// The calculation charts drawn large, over the whole canvas with a margin of a fifth of each range
// around the data: in the Big window's chart box and on a printed page.
struct BigChartStyle {
    ChartFont title;
    ChartFont labels;     // grid labels, tooth labels, the x-axis title
    ChartFont axisTitle;  // the y-axis title, turned to read upwards
    int gridWidth = 1;    // device pixels
    int frameWidth = 2;
    int curveWidth = 2;
    std::array<Rgb, 3> chainrings{};  // gear line colours by chainring
    std::string webAddress;           // printed at the top right when not empty
    ChartFont web;
    UnitSystem units = UnitSystem::Imperial;  // of the speed axis and the power curves
};

// The Big window: the title in the unequal-spacing font at 1.5 times `size1`, labels in the
// equal-spacing font at `size2`, the y-axis title in 10-point bold Arial.
BigChartStyle ScreenChartStyle(const Settings& s, double size1, double size2);

// A printed page: the printer font, line widths in units of `printerScale` pixels, chainrings in black
// and dark grey, the web address.
BigChartStyle PrintedChartStyle(const Settings& s, double printerScale);

// Chart 1 (speed vs grade and power) or 2 (speed vs cadence and gears; nothing for any bike) with the
// current point marked.
void DrawBigChart(Canvas& c, int chart, const CalcState& st, const BigChartStyle& style);
