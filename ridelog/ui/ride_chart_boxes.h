#pragma once
#include <QPoint>
#include <array>
#include <string>
#include <vector>

#include "ridelog/ride_charts.h"

class BigWindow;
class PictureBox;
struct Session;

// The ride log charts in their picture boxes: the small ones of the ride log window and the large one
// of the Big window, drawn in the window's unequal-spacing font at `pointSize`.

// Load_Charts: the three small charts from the list lines. The large charts and the printed ones take
// the same miles axes from the same lines.
void DrawSmallCharts(const std::array<PictureBox*, 3>& boxes, const std::vector<std::string>& lines,
                     const Session& s, double pointSize);

// A saved ride's cross on the small pace chart, in the newest year's colour.
void MarkSavedRideOnChart(PictureBox& box, const ChartRide& ride, const Session& s);

// Big_chart(n): chart n large in the Big window, shown at full screen; Big_Chart_Kind becomes n + 4.
// After the pace chart the read-out asks for a click.
void ShowBigChart(BigWindow& big, int n, const std::vector<std::string>& lines, Session& s, double pointSize);

// A press on the large pace chart at `pixel`: the nearest ride's list line (its figures in `units`) in
// the read-out.
void ShowNearestRide(BigWindow& big, const std::vector<std::string>& lines, QPoint pixel, UnitSystem units);
