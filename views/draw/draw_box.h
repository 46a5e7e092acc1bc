#pragma once
#include <string>

#include "common/canvas.h"
#include "views/scaling.h"

// What a drawing needs to know about its box, in the box's own units (twips on screen).
struct DrawBox {
    double W = 0;  // scale width and height
    double H = 0;
    double cw = 0;  // width and height of "X" in the box's font: the unit for labels and marks
    double ch = 0;

    BoxSize Size() const { return {W, H}; }
};

// The box's scale size and the size of "X" in the font the canvas has now.
DrawBox MeasureBox(const Canvas& c);

// Prints `text` at (x, y), moved left as far as its visible part (trailing blanks aside) would stick
// out past the right edge W: labels near the end of a route stay readable.
void PrintWithin(Canvas& c, const std::string& text, double x, double y, double W);
