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

// Cuts the outside end p towards the inside end q: left, right, low, high, each step from the p the
// previous one left.
void ClipOutside(CanvasPoint& p, const CanvasPoint& q, const ClipBox& box) {
    if (p.x < box.x0) ToX(p, q, box.x0);
    if (p.x > box.x1) ToX(p, q, box.x1);
    if (p.y < box.y0) ToY(p, q, box.y0);
    if (p.y > box.y1) ToY(p, q, box.y1);
}

bool Inside(const CanvasPoint& p, const ClipBox& box) {
    return p.x >= box.x0 && p.x <= box.x1 && p.y >= box.y0 && p.y <= box.y1;
}

}  // namespace

bool ClipSegment(CanvasPoint& a, CanvasPoint& b, const ClipBox& box) {
    const bool aIn = Inside(a, box), bIn = Inside(b, box);
    if (!aIn && !bIn) return false;
    if (!aIn) ClipOutside(a, b, box);
    if (!bIn) ClipOutside(b, a, box);
    return true;
}

void DrawRoadClipped(Canvas& c, const RoadEntry& road, const AxisPair& pair, const ClipBox& box) {
    const int n = road.Npts();
    for (int k = 2; k <= n; ++k) {
        CanvasPoint a = Transformed(pair, road.Point(k - 1));
        CanvasPoint b = Transformed(pair, road.Point(k));
        if (ClipSegment(a, b, box)) c.Line(a.x, a.y, b.x, b.y);
    }
}

void DrawRoadClipped(Canvas& c, const RoadEntry& road, const AxisPair& pair, double W, double H) {
    DrawRoadClipped(c, road, pair, ClipBox{0, 0, W, H});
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
