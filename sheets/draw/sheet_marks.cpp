#include "sheets/draw/sheet_marks.h"

#include "common/numtext.h"
#include "views/draw/plan_route.h"
#include "views/track_extents.h"

void DrawPrintedPlanMarks(Canvas& c, const PageStyle& st, const Session& s, int n, double numberGap) {
    const ViewState& v = s.views;
    for (int k = 1; k <= n; ++k) {
        const Road_Point* rp = RoadPointBehind(s.roads, Pt(s.track, k));
        if (!rp || rp->Id <= 10 || !IsNamedPlace(s.roads, rp->Id)) continue;
        const double x = HardX(v, Pt(s.track, k).X), y = HardY(v, Pt(s.track, k).Y);
        HardMarkX(c, st, x, y, 4, 0);
        PrintAt(c, x - 0.5, y + 0.15, TrimRight(EntryName(s.roads, rp->Id)));
    }
    SetLineWidth(c, st, 2);
    ForEachRoadChange(s.track, n, [&](int k, int count) {
        const double x = HardX(v, Pt(s.track, k).X), y = HardY(v, Pt(s.track, k).Y);
        HardMarkX(c, st, x, y, 5, 0);
        PrintAt(c, x + numberGap, y, Digits(count));
    });
}
