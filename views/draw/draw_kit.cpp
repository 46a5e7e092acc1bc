/*
 * Small wrappers over Canvas that pair a position, colour or style change with one drawing call.
 * Styled lines always set the style back to solid afterwards.
 */
#include "views/draw/draw_kit.h"

void TextAt(Canvas& c, double x, double y, const std::string& text) {
    c.SetCurrent(x, y);
    c.Print(text);
}

void TextAt(Canvas& c, double x, double y, const std::string& text, Rgb colour) {
    c.SetForeColor(colour);
    TextAt(c, x, y, text);
}

CrossSize TextCross(const Canvas& c) {
    // Half a text height each way makes the vertical arm one text line tall in all.
    return {c.TextWidth("X"), c.TextHeight("X") / 2};
}

void Cross(Canvas& c, double x, double y, CrossSize size, Rgb colour) {
    c.Line(x - size.across, y, x + size.across, y, colour);
    c.Line(x, y - size.upDown, x, y + size.upDown, colour);
}

void StyledLine(Canvas& c, double x1, double y1, double x2, double y2, DrawStyle style) {
    c.SetDrawStyle(style);
    c.Line(x1, y1, x2, y2);
    c.SetDrawStyle(DrawStyle::Solid);
}

void StyledLine(Canvas& c, double x1, double y1, double x2, double y2, DrawStyle style, Rgb colour) {
    c.SetDrawStyle(style);
    c.Line(x1, y1, x2, y2, colour);
    c.SetDrawStyle(DrawStyle::Solid);
}

void Outline(Canvas& c, double x0, double y0, double x1, double y1) {
    c.SetCurrent(x0, y0);
    c.LineTo(x0, y1);
    c.LineTo(x1, y1);
    c.LineTo(x1, y0);
    // Ends where it started, so the current position is back at (x0, y0).
    c.LineTo(x0, y0);
}
