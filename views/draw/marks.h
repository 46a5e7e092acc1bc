#pragma once
#include "common/canvas.h"

// Small marks centred at (x, y) on a box whose y grows downward, with r = cw / 2:
// 2 square, 4 circle, 5 triangle pointing down, 6 triangle pointing up. Drawn in palette colour
// `colour`; the canvas's foreground colour is restored afterwards. Other kinds draw nothing.
void MarkX(Canvas& c, double x, double y, int kind, int colour, double cw);

// The profile's end mark: only kind 5, the triangle pointing down.
void MarkY(Canvas& c, double x, double y, int kind, int colour, double cw);
