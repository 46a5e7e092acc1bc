#pragma once
#include "common/canvas.h"
#include "common/session.h"
#include "views/draw/draw_box.h"
#include "views/draw/profile_steps.h"

// The Big window's plan: every road in black, named places on them with their names, the route in
// black two pixels wide with numbered road changes and the end triangle. Always fits the Big plan pair
// to the route (the window has no scale of its own to keep); a one-point track is drawn over the
// present picture. Names near the right edge are moved in so that they are not cut off. Sets
// Big_Chart_Kind to 3.
void Big_Plan(Canvas& c, const DrawBox& box, Session& s);

// The Big window's profile: the main profile with margin 0.08, flags at seven heights labelled with
// the road's number and name (left of the pole where they would run past the right edge), and a line
// from Base up to the curve at every road change. Sets Big_Chart_Kind to 4.
void Big_profile(Canvas& c, const DrawBox& box, Session& s);

// Scales the Big profile pair to the track and returns the frame Big_profile draws. False when no point
// has an elevation or the box has no area.
bool FitBigProfileFrame(const TrackState& track, ViewState& v, const DrawBox& box, ProfileFrame& f);
