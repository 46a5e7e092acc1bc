#pragma once
#include <optional>

#include "common/canvas.h"
#include "common/track.h"
#include "views/draw/draw_box.h"
#include "views/scaling.h"

// The main window's elevation profile of `track`, drawn from scratch: the filled curve over a
// white band, a dotted grid, the frame, distance and elevation labels, a numbered flag where the route
// passes onto another road, and the red end triangle. Does nothing for an empty track; a track without
// any elevation shows its frame, distances and a short note. Scales round and labels in `units`. Returns
// the frame drawn in.
std::optional<Frame> Plot_Profile(Canvas& c, const DrawBox& box, const TrackState& track,
                                  UnitSystem units = UnitSystem::Imperial);
