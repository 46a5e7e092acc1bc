#include "views/draw/road_lines.h"

namespace {

CanvasPoint Transformed(const AxisPair& pair, const Road_Point& p) {
    return {pair.X(p.X), pair.Y(p.Y)};
}

// Moves p along the line to q until its x (or y) reaches `edge`.
void ToX(CanvasPoint& p, const CanvasPoint& q, double edge) {
    p.y += (q.y - p.y) * (edge - p.x) / (q.x - p.x);
    p.x = edge;
}
void ToY(CanvasPoint& p, const CanvasPoint& q, double edge) {
    p.x += (q.x - p.x) * (edge - p.y) / (q.y - p.y);
    p.y = edge;
}

// Cuts the outside end p towards the inside end q: left, right, top, bottom, each step from the p
// the previous one left.
void ClipOutside(CanvasPoint& p, const CanvasPoint& q, double W, double H) {
    if (p.x < 0) ToX(p, q, 0);
    if (p.x > W) ToX(p, q, W);
    if (p.y < 0) ToY(p, q, 0);
    if (p.y > H) ToY(p, q, H);
}

}  // namespace

void DrawRoadClipped(Canvas& c, const RoadEntry& road, const AxisPair& pair, double W, double H) {
    const int n = road.Npts();
    for (int k = 2; k <= n; ++k) {
        CanvasPoint a = Transformed(pair, road.Point(k - 1));
        CanvasPoint b = Transformed(pair, road.Point(k));
        const bool aIn = InsideBox(a, W, H), bIn = InsideBox(b, W, H);
        if (!aIn && !bIn) continue;
        if (!aIn) ClipOutside(a, b, W, H);
        if (!bIn) ClipOutside(b, a, W, H);
        c.Line(a.x, a.y, b.x, b.y);
    }
}

void DrawRoadBand(Canvas& c, const RoadEntry& road, const AxisPair& pair, double W, double H) {
    const int n = road.Npts();
    if (n == 0) return;
    CanvasPoint current = Transformed(pair, road.Point(1));
    bool skip = false;
    for (int k = 1; k <= n; ++k) {
        const CanvasPoint previous = current;
        current = Transformed(pair, road.Point(k));
        if (current.x < -10 || current.x > W + 10 || current.y < -10 || current.y > H + 10) {
            skip = true;
            continue;
        }
        // After an outside point only a dot marks the inside one: the segment to it is not drawn.
        if (k == 1 || skip)
            c.PSet(current.x, current.y);
        else
            c.Line(previous.x, previous.y, current.x, current.y);
        skip = false;
    }
}
