#pragma once
#include <string>

#include "common/canvas.h"

// The small pieces the pictures, charts and pages are drawn from, in the canvas's own units whichever
// way its y grows.

// `text` with its top-left corner at (x, y), in the current colour or in `colour` (which then stays
// the current colour).
void TextAt(Canvas& c, double x, double y, const std::string& text);
void TextAt(Canvas& c, double x, double y, const std::string& text, Rgb colour);

// The arms of a cross: `across` to either side of its centre, `upDown` above and below it.
struct CrossSize {
    double across = 0, upDown = 0;
};
// A cross sized by the current font: one width of "X" across and half a text line up and down.
CrossSize TextCross(const Canvas& c);
// A cross centred at (x, y) in `colour`, its arm across first; the foreground colour stays.
void Cross(Canvas& c, double x, double y, CrossSize size, Rgb colour);

// A line in `style` (dotted grids, dashed page grids), in the current colour or in `colour`; the style
// is solid again afterwards.
void StyledLine(Canvas& c, double x1, double y1, double x2, double y2, DrawStyle style);
void StyledLine(Canvas& c, double x1, double y1, double x2, double y2, DrawStyle style, Rgb colour);

// A rectangle's outline in the current colour and width: from (x0, y0) along the x0 side, then round.
void Outline(Canvas& c, double x0, double y0, double x1, double y1);
