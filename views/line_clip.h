#pragma once
#include "common/canvas.h"

// Cutting a line segment at a box's edges: the plans' roads, the calculation charts' curves and the
// labels' room all clip through this one function.

// A box in drawing units with x0 <= x1 and y0 <= y1, whichever way y grows.
struct ClipBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Contains(const CanvasPoint& p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// Cuts the segment a-b to its part inside the box (Liang-Barsky): an end outside moves along the
// segment onto the edge, an end inside stays exactly as it was. False, leaving both, when no part of
// the segment lies in the box.
bool ClipSegment(CanvasPoint& a, CanvasPoint& b, const ClipBox& box);
