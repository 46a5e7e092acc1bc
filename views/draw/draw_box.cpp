/*
 * Measures a canvas into a DrawBox and prints labels pulled left so their visible text stays
 * inside the right edge.
 */
#include "views/draw/draw_box.h"

#include <algorithm>

#include "common/numtext.h"

DrawBox MeasureBox(const Canvas& c) {
    return {c.ScaleWidth(), c.ScaleHeight(), c.TextWidth("X"), c.TextHeight("X")};
}

void PrintWithin(Canvas& c, const std::string& text, double x, double y, double W) {
    c.SetCurrent(std::min(x, W - c.TextWidth(TrimRight(text))), y);
    c.Print(text);
}
