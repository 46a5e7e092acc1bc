/*
 * Draws the plan pieces the main and Big plans share: the title, the route line, numbered markers
 * at road changes and the end mark. Each piece goes through the frame's AxisPair and reads track
 * points 1 to TrackPointCount. DrawRouteLine and DrawRoadNumbers leave black as the foreground,
 * and the route line sets width back to 1.
 */
#include "views/draw/plan_route.h"

#include "common/numtext.h"
#include "views/draw/marks.h"
#include "views/track_extents.h"

void DrawPlanTitle(Canvas& c, double W, double cw) {
    c.SetForeColor(Palette(palette::Black));
    c.SetCurrent(W - 9 * cw, 0);
    c.Print("Plan View");
}

void DrawRouteLine(Canvas& c, const TrackState& track, const AxisPair& pair) {
    const int n = TrackPointCount(track);
    if (n < 1) return;
    c.SetForeColor(Palette(palette::Black));
    c.SetDrawWidth(2);
    // PSet sets the start, so the first LineTo joins from point 1.
    c.PSet(pair.X(track.P[1].X), pair.Y(track.P[1].Y));
    for (int k = 2; k <= n; ++k) {
        const TrackPoint& p = track.P[static_cast<size_t>(k)];
        c.LineTo(pair.X(p.X), pair.Y(p.Y));
    }
    c.SetDrawWidth(1);
}

void DrawRoadNumbers(Canvas& c, const TrackState& track, const AxisPair& pair, double cw) {
    ForEachRoadChange(track, TrackPointCount(track), [&](int k, int count) {
        const TrackPoint& p = track.P[static_cast<size_t>(k)];
        const double x = pair.X(p.X), y = pair.Y(p.Y);
        MarkX(c, x, y, Mark::UpTriangle, palette::LightGreen, cw);
        // Set after MarkX, because MarkX restores the colour that was current before it.
        c.SetForeColor({10, 0, 0});
        c.SetCurrent(x + cw, y);
        c.Print(Digits(count));
        c.SetForeColor(Palette(palette::Black));
    });
}

void DrawRouteEnd(Canvas& c, const TrackState& track, const AxisPair& pair, double cw) {
    const int n = TrackPointCount(track);
    if (n < 1) return;
    const TrackPoint& p = track.P[static_cast<size_t>(n)];
    // A one-point track gets its end mark at point 1.
    MarkX(c, pair.X(p.X), pair.Y(p.Y), Mark::DownTriangle, palette::LightRed, cw);
}
