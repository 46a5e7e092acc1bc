#include "views/draw/plan_view.h"

#include <algorithm>

#include "common/ffix.h"
#include "views/draw/build_marks.h"
#include "views/draw/marks.h"
#include "views/draw/plan_route.h"
#include "views/draw/road_lines.h"
#include "views/track_extents.h"

namespace {

// Fits the plan pair to the route (and the road being built on). False when there is nothing to show.
bool FitPlanToRoute(const DrawBox& box, Session& s, bool buildingRoute) {
    Extents e = TrackPlanExtents(s.track);
    if (buildingRoute) AddRoadExtents(s.roads, s.track.Cur_Road, e);
    float step = 0;
    if (!Get_scale(s.views, e, step, ScaleWhich::Plan, box.Size())) return false;
    return !(s.views.Plan_Xrange == 0 && s.views.Plan_Yrange == 0);
}

void DrawBackgroundRoads(Canvas& c, const DrawBox& box, const Session& s) {
    c.SetForeColor(Palette(7));
    const AxisPair pair = PlanPair(s.views);
    for (int n : s.roads.Road_List) {
        if (!s.roads.ValidEntry(n)) continue;
        const RoadEntry& road = s.roads.Road[static_cast<size_t>(n)];
        if (road.Npts() != 0) DrawRoadClipped(c, road, pair, box.W, box.H);
    }
}

// Squares at named places on the route, and the circle a listing pick asked for. True when circled.
bool DrawPlacesAndLocate(Canvas& c, const DrawBox& box, const Session& s, std::optional<float> locate) {
    const AxisPair pair = PlanPair(s.views);
    const int n = TrackPointCount(s.track);
    const std::string wanted = locate ? Ffix(*locate, "F6.2") : std::string();
    bool located = false;
    for (int k = 1; k <= n; ++k) {
        const TrackPoint& p = s.track.P[static_cast<size_t>(k)];
        const double x = pair.X(p.X), y = pair.Y(p.Y);
        const Road_Point* rp = RoadPointBehind(s.roads, p);
        if (rp && IsNamedPlace(s.roads, rp->Id)) MarkX(c, x, y, 2, 13, box.cw);
        // Distances are compared as the listing shows them, to two decimals.
        if (!located && !wanted.empty() && Ffix(p.Cum_Dist, "F6.2") == wanted) {
            const Rgb saved = c.ForeColor();
            c.SetDrawWidth(2);
            c.SetForeColor(Palette(10));
            c.Circle(x, y, 2 * box.cw);
            c.SetForeColor(saved);
            c.SetDrawWidth(1);
            located = true;
        }
    }
    return located;
}

// Extents of the roads the full map shows: display code 3, each road's points up to its first X of 0.
bool FullMapExtents(const RoadDatabase& roads, Extents& e, bool anyDisplayed) {
    e = {1000, 1000, -1000, -1000};
    bool found = false;
    for (int n : roads.Road_List) {
        if (n <= 0 || !roads.ValidEntry(n)) continue;
        const RoadEntry& road = roads.Road[static_cast<size_t>(n)];
        if (road.Npts() == 0 || (anyDisplayed ? road.Display == 0 : road.Display != 3)) continue;
        for (const Road_Point& p : road.Pts) {
            if (p.X == 0) break;
            found = true;
            e.Xmin = std::min(e.Xmin, p.X);
            e.Xmax = std::max(e.Xmax, p.X);
            e.Ymin = std::min(e.Ymin, p.Y);
            e.Ymax = std::max(e.Ymax, p.Y);
        }
    }
    return found;
}

void DrawDisplayedRoads(Canvas& c, const DrawBox& box, const Session& s, const AxisPair& pair, bool tile) {
    for (int n : s.roads.Road_List) {
        if (n <= 0 || !s.roads.ValidEntry(n)) continue;
        const RoadEntry& road = s.roads.Road[static_cast<size_t>(n)];
        if (road.Display == 0 || road.Npts() == 0) continue;
        if (tile)
            c.SetDrawWidth(road.Display == 3 ? 3 : 1);
        else
            c.SetForeColor(Palette(road.Display == 3 ? 0 : 7));
        DrawRoadBand(c, road, pair, box.W, box.H);
    }
}

}  // namespace

PlanResult Plot_plan(Canvas& c, const DrawBox& box, Session& s, const PlanOptions& options) {
    PlanResult result;
    if (TrackPointCount(s.track) == 0) return result;
    bool wholePicture = true;
    if (s.views.View_Mode != 2) {
        if (TrackPointCount(s.track) == 1) {
            wholePicture = false;  // a single point goes over the present picture, unscaled
        } else if (!FitPlanToRoute(box, s, options.buildingRoute)) {
            c.Cls();
            return result;
        }
    }
    if (wholePicture) {
        c.Cls();
        DrawPlanTitle(c, box.W, box.cw);
        DrawBackgroundRoads(c, box, s);
    }
    if (options.buildingRoute) DrawRoadUnderConstruction(c, box, s);
    const AxisPair pair = PlanPair(s.views);
    DrawRouteLine(c, s.track, pair);
    result.located = DrawPlacesAndLocate(c, box, s, options.locate);
    DrawRoadNumbers(c, s.track, pair, box.cw);
    DrawRouteEnd(c, s.track, pair, box.cw);
    c.SetDrawWidth(1);
    c.SetForeColor(Palette(0));
    return result;
}

void Map_all_roads(Canvas& c, const DrawBox& box, Session& s) {
    if (s.views.View_Mode != 2) {
        Extents e;
        // Without any road of code 3 the full view shows every displayed road instead of nothing.
        if (!FullMapExtents(s.roads, e, false) && !FullMapExtents(s.roads, e, true)) {
            c.Cls();
            return;
        }
        float step = 0;
        Get_scale(s.views, e, step, ScaleWhich::Plan, box.Size());
    }
    c.Cls();
    DrawDisplayedRoads(c, box, s, PlanPair(s.views), false);
}

void Map_All_Roads2(Canvas& tile, const DrawBox& box, const Session& s, const TileExtents& extents,
                    PictureTransform& transform) {
    if (!Get_Scale1(transform, extents.xmin, extents.ymin, extents.xmax, extents.ymax, box.Size())) return;
    tile.SetForeColor(Palette(14));
    DrawDisplayedRoads(tile, box, s, transform.Pair(), true);
    tile.SetDrawWidth(1);
}
