/*
 * Liang-Barsky clipping: each box edge narrows the segment's parameter range t0..t1, and the cut
 * ends are then recomputed from the original start.
 */
#include "views/line_clip.h"

#include <algorithm>

bool ClipSegment(CanvasPoint& a, CanvasPoint& b, const ClipBox& box) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t0 = 0, t1 = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - box.x0, box.x1 - a.x, a.y - box.y0, box.y1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        // E.g. a.x = -5, b.x = 5, x0 = 0: p = -10, q = -5, t = 0.5, so a moves to x = 0.
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // Only a cut end moves: callers compare an end with the point it came from.
    const CanvasPoint from = a;
    if (t0 > 0) a = {from.x + t0 * dx, from.y + t0 * dy};
    if (t1 < 1) b = {from.x + t1 * dx, from.y + t1 * dy};
    return true;
}
