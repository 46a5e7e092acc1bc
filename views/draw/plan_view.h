#pragma once
#include <optional>

#include "common/canvas.h"
#include "common/session.h"
#include "views/draw/draw_box.h"

// What the window's running option asks of the main plan; the drawing never reads the option itself.
struct PlanOptions {
    bool buildingRoute = false;   // route creation: the road being built on is drawn and fitted too
    std::optional<float> locate;  // a listing pick: circle the first point this many miles out
};

// What the plan drawing found.
struct PlanResult {
    bool located = false;  // the point `locate` asked for was circled
};

// The main window's plan of the route in session.track: the road network in light grey, the route in
// black with numbered road changes, marks at named places and the end triangle. Fits the plan pair to
// the route unless View_Mode is 2; a one-point track is drawn over the present picture. Circles the
// first point whose distance, to two decimals, is the one `locate` asks for.
PlanResult Plot_plan(Canvas& c, const DrawBox& box, Session& s, const PlanOptions& options = {});

// The road network alone: roads of display code 1 in light grey, code 3 in black. Fits the plan to the
// code-3 roads unless View_Mode is 2 (to every displayed road when none has code 3).
void Map_all_roads(Canvas& c, const DrawBox& box, Session& s);

// Map extents of one map tile: X grows to the left, so xmax is at the tile's left edge.
struct TileExtents {
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

// The displayed roads in yellow over one map tile picture (code 3 three pixels wide), through the
// tile's own transform, which is fitted to the extents here; the plan's pair stays as it was.
void Map_All_Roads2(Canvas& tile, const DrawBox& box, const Session& s, const TileExtents& extents,
                    PictureTransform& transform);
