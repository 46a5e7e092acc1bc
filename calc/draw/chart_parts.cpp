/*
 * Helpers that both chart sizes share: choose a font, map a data range onto the whole canvas, and
 * draw a line from point to point.
 */
#include "calc/draw/chart_parts.h"

void UseFont(Canvas& c, const ChartFont& f) {
    c.SetFont(f.family, f.size, f.bold, f.angle);
}

void SetChartScale(Canvas& c, const ChartRange& r, double margin) {
    const double mx = margin * (r.xmax - r.xmin), my = margin * (r.ymax - r.ymin);
    // A negative height puts ymax at the top of the canvas.
    c.SetScale(r.xmin - mx, r.ymax + my, r.xmax - r.xmin + 2 * mx, -(r.ymax - r.ymin + 2 * my));
}

void ChartPolyline(Canvas& c, const ChartLine& line) {
    if (line.empty()) return;
    c.SetCurrent(line.front().x, line.front().y);
    for (size_t i = 1; i < line.size(); ++i) c.LineTo(line[i].x, line[i].y);
}
