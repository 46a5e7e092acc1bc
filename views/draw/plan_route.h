#pragma once
#include "common/canvas.h"
#include "common/track.h"
#include "common/view_state.h"

// The route drawing steps the main and the Big plan share. `cw` is the width of "X" in the box's font.

// The title at the top right: CurrentX = W - 9 cw, CurrentY = 0, in black.
void DrawPlanTitle(Canvas& c, double W, double cw);

// The route in black, two pixels wide, from track point 1 through every later point; width back to 1.
void DrawRouteLine(Canvas& c, const TrackState& track, const AxisPair& pair);

// Numbered up-triangles (palette 10) where the route passes onto another road, counted from 0 at the
// start, the number in RGB(10, 0, 0) one character right of the point. A change at the last point gets
// none. The same numbers label the profile's flags.
void DrawRoadNumbers(Canvas& c, const TrackState& track, const AxisPair& pair, double cw);

// The down-triangle in light red (palette 12) at the last track point.
void DrawRouteEnd(Canvas& c, const TrackState& track, const AxisPair& pair, double cw);

// Track indices 1 .. n-1 where the route starts a road (point 1 always does).
template <typename F>
void ForEachRoadChange(const TrackState& track, int n, F&& f) {
    int count = -1;
    for (int k = 1; k <= n - 1; ++k) {
        const int previous = k == 1 ? 0 : track.P[static_cast<size_t>(k - 1)].Road;
        if (track.P[static_cast<size_t>(k)].Road != previous) f(k, ++count);
    }
}
