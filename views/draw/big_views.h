#pragma once
#include <optional>

#include "common/canvas.h"
#include "views/draw/draw_box.h"
#include "views/draw/profile_steps.h"
#include "views/draw/view_scene.h"

// The Big window's plan: every road in black, named places on them with their names, the route in
// black two pixels wide with numbered road changes and the end triangle. Always fits the Big plan to
// the route (the window has no scale of its own to keep); a one-point track is drawn over the present
// picture in the scene's present frame. Names near the right edge are moved in so that they are not
// cut off. Returns the frame drawn in.
std::optional<Frame> Big_Plan(Canvas& c, const DrawBox& box, const RouteScene& scene);

// The Big window's profile: the main profile with margin 0.08, flags at seven heights labelled with
// the road's number and name (left of the pole where they would run past the right edge), and a line
// from Base up to the curve at every road change. Returns the frame drawn in.
std::optional<Frame> Big_profile(Canvas& c, const DrawBox& box, const RouteScene& scene);

// Fits the Big profile to the track and returns the frame Big_profile draws in `units`. Nothing when
// no point has an elevation or the box has no area.
std::optional<ProfileFrame> FitBigProfileFrame(const TrackState& track, const DrawBox& box, UnitSystem units);
