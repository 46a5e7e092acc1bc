#pragma once
#include <optional>

#include "common/canvas.h"
#include "views/draw/draw_box.h"
#include "views/draw/view_scene.h"

// The main window's plan of the scene's track: the road network in light grey, the route in black
// with numbered road changes, marks at named places and the end triangle. Fits the plan to the route
// (and, when building, to the road being built on) unless the scene keeps its scale; a one-point
// track is drawn over the present picture in the present frame. Circles the first point whose
// distance, to two decimals, is the one `locate` asks for. Returns the frame drawn in.
Drawn Plot_plan(Canvas& c, const DrawBox& box, const RouteScene& scene);

// The road network alone: roads of display code 1 in light grey, code 3 in black. Fits the plan to the
// code-3 roads unless the scene keeps its scale (to every displayed road when none has code 3).
// Returns the frame drawn in; nothing when there is no road to show.
std::optional<Frame> Map_all_roads(Canvas& c, const DrawBox& box, const RouteScene& scene);

// The displayed roads in yellow over one map tile picture (code 3 three pixels wide), through the
// tile's own frame, fitted to the tile's map extents (X grows to the left: Xmax at its left edge).
// Returns that frame; nothing for an empty tile.
std::optional<Frame> Map_All_Roads2(Canvas& tile, const DrawBox& box, const RoadDatabase& roads,
                                    const Extents& extents);
