/*
 * Draws the small marks, each centred on a point and sized from the width of "X": r is half of it,
 * so a square is one cw wide. The canvas's colour is saved and restored around each mark.
 */
#include "views/draw/marks.h"

namespace {

void Closed(Canvas& c, const CanvasPoint (&pts)[4]) {
    c.SetCurrent(pts[0].x, pts[0].y);
    for (int i = 1; i < 4; ++i) c.LineTo(pts[i].x, pts[i].y);
}

void Triangle(Canvas& c, double x, double y, double r, bool down) {
    const double s = down ? 1 : -1;  // vertex below the centre when pointing down
    // The vertices lie on a circle of radius r, 120 degrees apart (0.866 is about the sine of 60
    // degrees); the fourth point repeats the first to close the shape.
    Closed(c, {{x + 0.866 * r, y - s * 0.5 * r},
               {x, y + s * r},
               {x - 0.866 * r, y - s * 0.5 * r},
               {x + 0.866 * r, y - s * 0.5 * r}});
}

}  // namespace

void MarkX(Canvas& c, double x, double y, Mark kind, int colour, double cw) {
    const double r = cw / 2;
    const Rgb saved = c.ForeColor();
    c.SetForeColor(Palette(colour));
    switch (kind) {
        case Mark::Square:
            c.SetCurrent(x + r, y + r);
            c.LineTo(x - r, y + r);
            c.LineTo(x - r, y - r);
            c.LineTo(x + r, y - r);
            c.LineTo(x + r, y + r);
            break;
        case Mark::Circle:
            c.Circle(x, y, r);
            break;
        case Mark::DownTriangle:
            Triangle(c, x, y, r, true);
            break;
        case Mark::UpTriangle:
            Triangle(c, x, y, r, false);
            break;
        default:
            break;
    }
    c.SetForeColor(saved);
}

void MarkY(Canvas& c, double x, double y, Mark kind, int colour, double cw) {
    // Every other kind draws nothing here.
    if (kind == Mark::DownTriangle) MarkX(c, x, y, kind, colour, cw);
}
