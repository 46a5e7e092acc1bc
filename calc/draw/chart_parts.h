#pragma once
#include <string>

#include "calc/calc_charts.h"
#include "common/canvas.h"
#include "views/draw/draw_kit.h"

// What the calculation charts, small and large, draw alike.

struct ChartFont {
    std::string family = "Arial";
    double size = 8.25;  // points
    bool bold = false;
    double angle = 0;  // degrees, counter-clockwise
};
void UseFont(Canvas& c, const ChartFont& f);

// The chart's data range over the whole canvas, with `margin` of each range on every side; y grows
// upwards.
void SetChartScale(Canvas& c, const ChartRange& r, double margin);

// A line through the points, solid or dotted, in the current colour and width.
void ChartPolyline(Canvas& c, const ChartLine& line);

inline const char* const kSpeedGradeTitle = "Speed vs Grade & Power";
inline const char* const kSpeedCadenceTitle = "Speed vs Cadence and Gears";
