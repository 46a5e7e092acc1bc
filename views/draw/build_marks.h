#pragma once
#include "common/canvas.h"
#include "common/session.h"
#include "views/draw/draw_box.h"
#include "views/draw/view_scene.h"

// What route building draws over the plan at the plan's present scale: the road being built on, the
// road or named place under the cursor and the marks that take a highlight back.

// The road being built on (`building`) two units wide in light red, with squares in magenta at its
// named places.
void DrawRoadUnderConstruction(Canvas& c, const DrawBox& box, const RoadDatabase& roads, int building,
                               const AxisPair& pair);

// One road's line in palette colour `colour`, `width` units wide (width 1 afterwards).
void DrawRoadInColour(Canvas& c, const DrawBox& box, const Session& s, int road, int colour, int width);

// The square mark at point `pt` of `road` (a named place the road passes) in palette colour `colour`.
void DrawPlaceSquare(Canvas& c, const DrawBox& box, const Session& s, int road, int pt, int colour);

// The road network as the overview shows it (displayed roads, fitted unless the scene keeps its
// scale), with the road being built on (the track's Cur_Road) when the scene is building a route.
// Returns the frame drawn in.
std::optional<Frame> DrawBuildNetwork(Canvas& c, const DrawBox& box, const RouteScene& scene);
