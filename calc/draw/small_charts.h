#pragma once
#include "calc/calc_state.h"
#include "calc/draw/chart_parts.h"
#include "common/canvas.h"

// The two small charts of the calculations window, each over its whole canvas in `font`. While the
// chart's flag says its grid and curves are up to date, only the marker moves: the last one turns
// black and the current point gets a light red cross. Both remember the marker and set their flag.

// Speed against grade for six powers under the current weights, friction and wind.
void DrawSpeedGradeChart(Canvas& c, CalcState& st, const ChartFont& font,
                         UnitSystem units = UnitSystem::Imperial);

// Speed against cadence in each gear of the bike in use, inside the shifting band. With any bike the
// chart shows its title and asks for a bike. The speed and cadence are raised to at least 1 first.
void DrawSpeedCadenceChart(Canvas& c, CalcState& st, const ChartFont& font,
                           UnitSystem units = UnitSystem::Imperial);
