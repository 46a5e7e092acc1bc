#pragma once
#include "common/canvas.h"
#include "common/session.h"
#include "views/draw/draw_box.h"

// The main window's elevation profile of session.track, drawn from scratch: the filled curve over a
// white band, a dotted grid, the frame, distance and elevation labels, a numbered flag where the route
// passes onto another road, and the red end triangle. Does nothing for an empty track; a track without
// any elevation shows its frame, distances and a short note.
void Plot_Profile(Canvas& c, const DrawBox& box, Session& s);
