#pragma once
#include "common/canvas.h"
#include "common/road_model.h"
#include "common/view_state.h"
#include "views/line_clip.h"

// The two ways the plans draw a road's polyline in the canvas's foreground colour, through `pair`, on
// a box of W x H drawing units.

// Clipped: every segment with an end in the box 0..W x 0..H (or `box`) cut as ClipSegment cuts it; a
// segment with both ends outside is left out. The screen plans and the printed plans draw their
// roads so.
void DrawRoadClipped(Canvas& c, const RoadEntry& road, const AxisPair& pair, double W, double H);
void DrawRoadClipped(Canvas& c, const RoadEntry& road, const AxisPair& pair, const ClipBox& box);

// Band: a segment is drawn only when both ends lie within 10 units around the box; the first point
// of the road, and an inside point that follows an outside one, is a dot.
void DrawRoadBand(Canvas& c, const RoadEntry& road, const AxisPair& pair, double W, double H);

// Whether a drawing position lies in the box 0..W x 0..H.
inline bool InsideBox(const CanvasPoint& p, double W, double H) {
    return p.x >= 0 && p.x <= W && p.y >= 0 && p.y <= H;
}
