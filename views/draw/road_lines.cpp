/*
 * Draws a road's polyline through an axis pair in one of two ways: clipped, where each segment is
 * trimmed to the box, or banded, where a point beyond a 10-unit margin breaks the line.
 */
#include "views/draw/road_lines.h"

namespace {

CanvasPoint Transformed(const AxisPair& pair, const Road_Point& p) {
    return {pair.X(p.X), pair.Y(p.Y)};
}

}  // namespace

void DrawRoadClipped(Canvas& c, const RoadEntry& road, const AxisPair& pair, const ClipBox& box) {
    const int n = road.Npts();
    // Points are numbered from 1 and k is each segment's far end, so a road with fewer than two
    // points draws nothing.
    for (int k = 2; k <= n; ++k) {
        CanvasPoint a = Transformed(pair, road.Point(k - 1));
        CanvasPoint b = Transformed(pair, road.Point(k));
        if (!box.Contains(a) && !box.Contains(b)) continue;
        if (ClipSegment(a, b, box)) c.Line(a.x, a.y, b.x, b.y);
    }
}

void DrawRoadClipped(Canvas& c, const RoadEntry& road, const AxisPair& pair, double W, double H) {
    DrawRoadClipped(c, road, pair, ClipBox{0, 0, W, H});
}

void DrawRoadBand(Canvas& c, const RoadEntry& road, const AxisPair& pair, double W, double H) {
    const int n = road.Npts();
    if (n == 0) return;
    // Seeding with point 1 makes previous equal current on the first pass, where k == 1 draws only
    // a dot.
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
