#pragma once
#include "common/canvas.h"
#include "common/track.h"
#include "common/view_state.h"
#include "views/draw/draw_box.h"
#include "views/stretch_stats.h"

// The stretch marked on the Big profile, drawn over the profile as it stands: a dashed light red line
// from the frame's top to its bottom at each end, and the curve between them retraced in light red, three
// pixels wide.
// `units` are the profile's, so that its frame is fitted again as it was drawn.
void DrawStretchMark(Canvas& c, const DrawBox& box, const TrackState& track, const ViewState& v,
                     const StretchStats& stretch, UnitSystem units = UnitSystem::Imperial);
