#include "views/draw/plan_view.h"

#include <algorithm>

#include "common/ffix.h"
#include "views/draw/build_marks.h"
#include "views/draw/marks.h"
#include "views/draw/plan_route.h"
#include "views/draw/road_lines.h"
#include "views/track_extents.h"

namespace {

// Fits the plan to the route (and the road being built on). Nothing when there is nothing to show.
std::optional<Frame> FitPlanToRoute(const DrawBox& box, const RouteScene& scene) {
    Extents e = TrackPlanExtents(scene.track);
    if (scene.options.buildingRoute) AddRoadExtents(scene.roads, scene.track.Cur_Road, e);
    const std::optional<Frame> f = FitPlan(e, box.Size());
    if (!f || (f->Xrange == 0 && f->Yrange == 0)) return std::nullopt;
    return f;
}

void DrawBackgroundRoads(Canvas& c, const DrawBox& box, const RoadDatabase& roads, const AxisPair& pair) {
    c.SetForeColor(Palette(palette::LightGrey));
    for (int n : roads.Road_List) {
        if (!roads.ValidEntry(n)) continue;
        const RoadEntry& road = roads.Road[static_cast<size_t>(n)];
        if (road.Npts() != 0) DrawRoadClipped(c, road, pair, box.W, box.H);
    }
}

// Squares at named places on the route, and the circle a listing pick asked for. True when circled.
bool DrawPlacesAndLocate(Canvas& c, const DrawBox& box, const RouteScene& s, const AxisPair& pair) {
    const std::optional<float> locate = s.options.locate;
    const int n = TrackPointCount(s.track);
    const std::string wanted = locate ? Ffix(*locate, "F6.2") : std::string();
    bool located = false;
    for (int k = 1; k <= n; ++k) {
        const TrackPoint& p = s.track.P[static_cast<size_t>(k)];
        const double x = pair.X(p.X), y = pair.Y(p.Y);
        const Road_Point* rp = RoadPointBehind(s.roads, p);
        if (rp && IsNamedPlace(s.roads, rp->Id)) MarkX(c, x, y, Mark::Square, palette::Magenta, box.cw);
        // Distances are compared as the listing shows them, to two decimals.
        if (!located && !wanted.empty() && Ffix(p.Cum_Dist, "F6.2") == wanted) {
            const Rgb saved = c.ForeColor();
            c.SetDrawWidth(2);
            c.SetForeColor(Palette(palette::LightGreen));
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

void DrawDisplayedRoads(Canvas& c, const DrawBox& box, const RoadDatabase& roads, const AxisPair& pair,
                        bool tile) {
    for (int n : roads.Road_List) {
        if (n <= 0 || !roads.ValidEntry(n)) continue;
        const RoadEntry& road = roads.Road[static_cast<size_t>(n)];
        if (road.Display == 0 || road.Npts() == 0) continue;
        if (tile)
            c.SetDrawWidth(road.Display == 3 ? 3 : 1);
        else
            c.SetForeColor(Palette(road.Display == 3 ? 0 : 7));
        DrawRoadBand(c, road, pair, box.W, box.H);
    }
}

}  // namespace

Drawn Plot_plan(Canvas& c, const DrawBox& box, const RouteScene& scene) {
    Drawn result;
    if (TrackPointCount(scene.track) == 0) return result;
    Frame frame = scene.present;
    bool wholePicture = true;
    if (!scene.keepScale) {
        if (TrackPointCount(scene.track) == 1) {
            wholePicture = false;  // a single point goes over the present picture, unscaled
        } else if (const std::optional<Frame> fitted = FitPlanToRoute(box, scene)) {
            frame = *fitted;
        } else {
            c.Cls();
            return result;
        }
    }
    const AxisPair& pair = frame.pair;
    if (wholePicture) {
        c.Cls();
        DrawPlanTitle(c, box.W, box.cw);
        DrawBackgroundRoads(c, box, scene.roads, pair);
    }
    if (scene.options.buildingRoute)
        DrawRoadUnderConstruction(c, box, scene.roads, scene.track.Cur_Road, pair);
    DrawRouteLine(c, scene.track, pair);
    result.located = DrawPlacesAndLocate(c, box, scene, pair);
    DrawRoadNumbers(c, scene.track, pair, box.cw);
    DrawRouteEnd(c, scene.track, pair, box.cw);
    c.SetDrawWidth(1);
    c.SetForeColor(Palette(palette::Black));
    result.frame = frame;
    return result;
}

std::optional<Frame> Map_all_roads(Canvas& c, const DrawBox& box, const RouteScene& scene) {
    Frame frame = scene.present;
    if (!scene.keepScale) {
        Extents e;
        // Without any road of code 3 the full view shows every displayed road instead of nothing.
        if (!FullMapExtents(scene.roads, e, false) && !FullMapExtents(scene.roads, e, true)) {
            c.Cls();
            return std::nullopt;
        }
        // A single place, or a box without area, has nothing to fit: the present frame stays.
        const std::optional<Frame> fitted = FitPlan(e, box.Size());
        if (fitted && !(fitted->Xrange == 0 && fitted->Yrange == 0)) frame = *fitted;
    }
    c.Cls();
    DrawDisplayedRoads(c, box, scene.roads, frame.pair, false);
    return frame;
}

std::optional<Frame> Map_All_Roads2(Canvas& tile, const DrawBox& box, const RoadDatabase& roads,
                                    const Extents& extents) {
    const std::optional<Frame> frame = FitTile(extents, box.Size());
    if (!frame) return std::nullopt;
    tile.SetForeColor(Palette(palette::Yellow));
    DrawDisplayedRoads(tile, box, roads, frame->pair, true);
    tile.SetDrawWidth(1);
    return frame;
}
