/*
 * Draws what route building puts over the plan: the road being built on, one road in a chosen
 * colour and width, and a square at one point of a road. Each looks its road up through
 * roadWithPoints and draws nothing when the road has no points. DrawBuildNetwork first draws the
 * network through Map_all_roads. While building, it then draws the road under construction in the
 * frame that call returned, or in the scene's present frame when it returned none.
 */
#include "views/draw/build_marks.h"

#include "views/draw/marks.h"
#include "views/draw/plan_view.h"
#include "views/draw/road_lines.h"
#include "views/track_extents.h"

namespace {

// Null for any number HasPoints rejects, so callers never index Road with it.
const RoadEntry* roadWithPoints(const RoadDatabase& roads, int n) {
    return roads.HasPoints(n) ? &roads.Road[static_cast<size_t>(n)] : nullptr;
}

}  // namespace

void DrawRoadUnderConstruction(Canvas& c, const DrawBox& box, const RoadDatabase& roads, int building,
                               const AxisPair& pair) {
    const RoadEntry* road = roadWithPoints(roads, building);
    if (!road) return;
    c.SetDrawWidth(2);
    c.SetForeColor(Palette(palette::LightRed));
    // PSet sets the current position so the LineTo chain starts from point 1; these lines are not
    // clipped to the box.
    c.PSet(pair.X(road->Point(1).X), pair.Y(road->Point(1).Y));
    for (int i = 2; i <= road->Npts(); ++i) c.LineTo(pair.X(road->Point(i).X), pair.Y(road->Point(i).Y));
    c.SetDrawWidth(1);
    for (const Road_Point& p : road->Pts)
        if (IsNamedPlace(roads, p.Id))
            MarkX(c, pair.X(p.X), pair.Y(p.Y), Mark::Square, palette::Magenta, box.cw);
}

void DrawRoadInColour(Canvas& c, const DrawBox& box, const Session& s, int road, int colour, int width) {
    const RoadEntry* r = roadWithPoints(s.roads, road);
    if (!r) return;
    c.SetDrawWidth(width);
    c.SetForeColor(Palette(colour));
    DrawRoadClipped(c, *r, PlanPair(s.views), box.W, box.H);
    c.SetDrawWidth(1);
}

void DrawPlaceSquare(Canvas& c, const DrawBox& box, const Session& s, int road, int pt, int colour) {
    const RoadEntry* r = roadWithPoints(s.roads, road);
    // Point numbers below 1 or above Npts draw nothing.
    if (!r || pt < 1 || pt > r->Npts()) return;
    const AxisPair pair = PlanPair(s.views);
    MarkX(c, pair.X(r->Point(pt).X), pair.Y(r->Point(pt).Y), Mark::Square, colour, box.cw);
}

std::optional<Frame> DrawBuildNetwork(Canvas& c, const DrawBox& box, const RouteScene& scene) {
    const std::optional<Frame> frame = Map_all_roads(c, box, scene);
    if (scene.options.buildingRoute)
        DrawRoadUnderConstruction(c, box, scene.roads, scene.track.Cur_Road,
                                  frame ? frame->pair : scene.present.pair);
    return frame;
}
