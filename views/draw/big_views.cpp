#include "views/draw/big_views.h"

#include <algorithm>

#include "common/numtext.h"
#include "views/draw/marks.h"
#include "views/draw/plan_route.h"
#include "views/draw/profile_steps.h"
#include "views/draw/road_lines.h"
#include "views/track_extents.h"

namespace {

// Squares and names at the named places a road reaches from inside the box.
void DrawNamedPlaces(Canvas& c, const DrawBox& box, const RoadDatabase& roads, const RoadEntry& road,
                     const AxisPair& pair) {
    for (int k = 2; k <= road.Npts(); ++k) {
        const Road_Point& from = road.Point(k - 1);
        const Road_Point& to = road.Point(k);
        if (!InsideBox({pair.X(from.X), pair.Y(from.Y)}, box.W, box.H)) continue;
        if (to.Id <= 10 || !IsNamedPlace(roads, to.Id)) continue;
        const double x = pair.X(to.X), y = pair.Y(to.Y);
        MarkX(c, x, y, 2, 13, box.cw);
        PrintWithin(c, roads.Road[static_cast<size_t>(to.Id)].Name, x, y, box.W);
    }
}

void DrawAllRoadsWithPlaces(Canvas& c, const DrawBox& box, const Session& s, const AxisPair& pair) {
    for (int n : s.roads.Road_List) {
        if (!s.roads.ValidEntry(n)) continue;
        const RoadEntry& road = s.roads.Road[static_cast<size_t>(n)];
        if (road.Npts() == 0) continue;
        DrawRoadClipped(c, road, pair, box.W, box.H);
        DrawNamedPlaces(c, box, s.roads, road, pair);
    }
}

std::string RoadLabel(const RoadDatabase& roads, int road, int count) {
    const std::string name = roads.ValidEntry(road) ? roads.Road[static_cast<size_t>(road)].Name : "";
    return Digits(count) + " - " + name;
}

// Flags over seven heights from Floor up, each with the road's number and name, and a line from Base
// up to the curve where the road starts.
void DrawNamedRoadFlags(Canvas& c, const TrackState& track, const RoadDatabase& roads,
                        const ProfileFrame& f) {
    const int n = TrackPointCount(track);
    ForEachRoadChange(track, n, [&](int k, int count) {
        const int level = count % 7 + 1;
        const TrackPoint& p = track.P[static_cast<size_t>(k)];
        const double x = f.pair.X(p.Cum_Dist);
        const double y = f.pair.Y(f.Floor + (level - 1) / 7.0 * f.a) - f.ch;
        DrawPennant(c, x, y, f);
        const std::string label = RoadLabel(roads, p.Road, count);
        // Beside the pennant; where that would run past the right edge, left of the pole instead.
        const double width = c.TextWidth(TrimRight(label));
        const double lx = x + 2 * f.cw + width <= f.W ? x + 2 * f.cw : std::max(0.0, x - f.cw - width);
        c.SetCurrent(lx, y);
        c.Print(label);
    });
    ForEachRoadChange(track, n, [&](int k, int) {
        const TrackPoint& p = track.P[static_cast<size_t>(k)];
        const double x = f.pair.X(p.Cum_Dist);
        c.Line(x, f.pair.Y(f.Base), x, f.pair.Y(p.Elev));
    });
}

}  // namespace

void Big_Plan(Canvas& c, const DrawBox& box, Session& s) {
    const int n = TrackPointCount(s.track);
    if (n == 0) return;
    if (n > 1) {
        Extents e = TrackPlanExtents(s.track);
        float step = 0;
        if (!Get_Bigscale(s.views, e, step, ScaleWhich::Plan, box.Size()) ||
            (s.views.Big_Plan_Xrange == 0 && s.views.Big_Plan_Yrange == 0)) {
            c.Cls();
            return;
        }
        c.Cls();
        DrawPlanTitle(c, box.W, box.cw);
        DrawAllRoadsWithPlaces(c, box, s, BigPlanPair(s.views));
    }
    const AxisPair pair = BigPlanPair(s.views);
    DrawRouteLine(c, s.track, pair);
    DrawRoadNumbers(c, s.track, pair, box.cw);
    DrawRouteEnd(c, s.track, pair, box.cw);
    s.views.Big_Chart_Kind = 3;
}

bool FitBigProfileFrame(const TrackState& track, ViewState& v, const DrawBox& box, ProfileFrame& f) {
    return FitProfileFrame(track, v, Get_Bigscale, BigProfilePair, -1000, box, f);
}

void Big_profile(Canvas& c, const DrawBox& box, Session& s) {
    const TrackState& track = s.track;
    const int n = TrackPointCount(track);
    if (n == 0) return;
    s.views.Big_Chart_Kind = 4;
    ProfileFrame f;
    c.Cls();
    DrawProfileTitle(c, box.W, box.cw);
    if (!FitBigProfileFrame(track, s.views, box, f)) {
        DrawProfileWithoutElevations(c, track, s.views, Get_Bigscale, BigProfilePair, box, "#####0.");
        return;
    }
    DrawProfileBody(c, track, f, "#####0.", box.cw);
    DrawNamedRoadFlags(c, track, s.roads, f);
}
