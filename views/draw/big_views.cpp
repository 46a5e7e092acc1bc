/*
 * Draws the Big window's plan and profile on a Canvas from a RouteScene and returns the frame each
 * picture was drawn in. Big_Plan fits a fresh frame to the track's plan extents when there is more
 * than one point. It then clears the box and draws the title and every road with its named places,
 * and puts the route line, numbered road changes and end mark on top. Big_profile clears the box
 * and fits through FitBigProfileFrame, falling back to a profile without elevations when that fit
 * fails. Otherwise it draws the profile body and then the road flags.
 */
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
    // Starts at 2 so each step has a previous point; a place is marked only when the point before
    // it lies inside the box, so a place reached from outside is skipped.
    for (int k = 2; k <= road.Npts(); ++k) {
        const Road_Point& from = road.Point(k - 1);
        const Road_Point& to = road.Point(k);
        if (!InsideBox({pair.X(from.X), pair.Y(from.Y)}, box.W, box.H)) continue;
        // Ids of 10 or less never get a square here, whatever IsNamedPlace would say.
        if (to.Id <= 10 || !IsNamedPlace(roads, to.Id)) continue;
        const double x = pair.X(to.X), y = pair.Y(to.Y);
        MarkX(c, x, y, Mark::Square, palette::Magenta, box.cw);
        PrintWithin(c, roads.Road[static_cast<size_t>(to.Id)].Name, x, y, box.W);
    }
}

void DrawAllRoadsWithPlaces(Canvas& c, const DrawBox& box, const RoadDatabase& roads, const AxisPair& pair) {
    // Entries that are not valid or have no points are skipped.
    for (int n : roads.Road_List) {
        if (!roads.ValidEntry(n)) continue;
        const RoadEntry& road = roads.Road[static_cast<size_t>(n)];
        if (road.Npts() == 0) continue;
        DrawRoadClipped(c, road, pair, box.W, box.H);
        DrawNamedPlaces(c, box, roads, road, pair);
    }
}

std::string RoadLabel(const RoadDatabase& roads, int road, int count) {
    // A road number that is not a valid entry still gets a label: the count and an empty name.
    const std::string name = roads.ValidEntry(road) ? roads.Road[static_cast<size_t>(road)].Name : "";
    return Digits(count) + " - " + name;
}

// Flags over seven heights from Floor up, each with the road's number and name, and a line from Base
// up to the curve where the road starts.
void DrawNamedRoadFlags(Canvas& c, const TrackState& track, const RoadDatabase& roads,
                        const ProfileFrame& f) {
    const int n = TrackPointCount(track);
    ForEachRoadChange(track, n, [&](int k, int count) {
        // Levels cycle with the change count: count 0 gives level 1, count 6 gives level 7, and
        // count 7 wraps back to level 1.
        const int level = count % 7 + 1;
        const TrackPoint& p = track.P[static_cast<size_t>(k)];
        const double x = f.pair.X(p.Cum_Dist);
        const double y = f.pair.Y(f.Floor + (level - 1) / 7.0 * f.a) - f.ch;
        DrawPennant(c, x, y, f);
        const std::string label = RoadLabel(roads, p.Road, count);
        // Beside the pennant; where that would run past the right edge, left of the pole instead.
        const double width = c.TextWidth(TrimRight(label));
        // Example: with x 9500, cw 100, a label 800 wide and W 10000, 9500+200+800 exceeds 10000,
        // so lx = max(0, 9500-100-800) = 8600.
        const double lx = x + 2 * f.cw + width <= f.W ? x + 2 * f.cw : std::max(0.0, x - f.cw - width);
        c.SetCurrent(lx, y);
        c.Print(label);
    });
    // A second pass after every flag and label, so each pole from Base to the point on the curve
    // is drawn last.
    ForEachRoadChange(track, n, [&](int k, int) {
        const CanvasPoint top = f.OnCurve(track.P[static_cast<size_t>(k)]);
        c.Line(top.x, f.pair.Y(f.Base), top.x, top.y);
    });
}

}  // namespace

std::optional<Frame> Big_Plan(Canvas& c, const DrawBox& box, const RouteScene& scene) {
    const TrackState& track = scene.track;
    const int n = TrackPointCount(track);
    // An empty track draws nothing and leaves the canvas as it was.
    if (n == 0) return std::nullopt;
    Frame frame = scene.present;
    // With one point nothing is cleared or refitted; the route pieces go over the present picture
    // in the scene's present frame.
    if (n > 1) {
        const std::optional<Frame> fitted = FitPlan(TrackPlanExtents(track), box.Size());
        // Cleared before the fit is checked, so a failed fit leaves a blank box and returns no
        // frame.
        c.Cls();
        if (!fitted || (fitted->Xrange == 0 && fitted->Yrange == 0)) return std::nullopt;
        frame = *fitted;
        DrawPlanTitle(c, box.W, box.cw);
        DrawAllRoadsWithPlaces(c, box, scene.roads, frame.pair);
    }
    DrawRouteLine(c, track, frame.pair);
    DrawRoadNumbers(c, track, frame.pair, box.cw);
    DrawRouteEnd(c, track, frame.pair, box.cw);
    return frame;
}

std::optional<ProfileFrame> FitBigProfileFrame(const TrackState& track, const DrawBox& box,
                                               UnitSystem units) {
    return FitProfileFrame(track, FitBigProfile, -1000, box, units);
}

std::optional<Frame> Big_profile(Canvas& c, const DrawBox& box, const RouteScene& scene) {
    const TrackState& track = scene.track;
    if (TrackPointCount(track) == 0) return std::nullopt;
    c.Cls();
    DrawProfileTitle(c, box.W, box.cw);
    const std::optional<ProfileFrame> f = FitBigProfileFrame(track, box, scene.units);
    // Without a usable fit only the distance axis and a note are drawn, and that frame is still
    // returned.
    if (!f) return DrawProfileWithoutElevations(c, track, FitBigProfile, box, "#####0.", scene.units);
    DrawProfileBody(c, track, *f, "#####0.", box.cw);
    DrawNamedRoadFlags(c, track, scene.roads, *f);
    return f->fit;
}
