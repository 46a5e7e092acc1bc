#pragma once
#include "common/canvas.h"

// The small marks' shapes, numbered as the program has always numbered them.
enum class Mark : int {
    Square = 2,        // a named place
    Circle = 4,        // a named place on paper
    DownTriangle = 5,  // the route's end (pointing up on paper, whose y grows upwards)
    UpTriangle = 6,    // a road change
};

// A mark centred at (x, y) on a box whose y grows downward, with r = cw / 2, in palette colour
// `colour`; the canvas's foreground colour is restored afterwards. Other kinds draw nothing.
void MarkX(Canvas& c, double x, double y, Mark kind, int colour, double cw);

// The profile's end mark: only the down triangle.
void MarkY(Canvas& c, double x, double y, Mark kind, int colour, double cw);
