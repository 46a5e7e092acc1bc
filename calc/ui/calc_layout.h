#pragma once
#include <QSize>

struct CalcControls;

// The cell the window is laid out in, in pixels, and the height of a one-line box (a row may be taller
// than its boxes when the calculator is spread over a large window).
struct CalcCell {
    double w, h, line;
};

// The rider's character cell w x h made fit for an inner area of `inner` pixels: rows at least `boxHeight`
// high so a text box holds its text, then stretched (by at most 30 %) until the calculator
// takes the room that two charts of a sensible shape leave, or shrunk until it fits beside a narrow chart
// column on a small screen.
CalcCell FitCalcCell(double w, double h, double boxHeight, QSize inner);

// Lays the window out in cells over an inner area of `inner` pixels: the calculator at the left, the two
// charts stacked at the right, the bike editor centred.
void LayOutCalcWindow(CalcControls& c, double w, double h, QSize inner);
