#pragma once
#include "common/view_state.h"

// World extents handed to a scaling routine and written back with its margins and rounding.
struct Extents {
    float Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0;
};

// The drawable width and height of a box in its drawing units (twips on screen).
struct BoxSize {
    double W = 0;
    double H = 0;
};

enum class ScaleWhich { Plan = 1, Profile = 2 };

// Fits the plan pair (margin 0.05, one unit of Y 1.25 times as long as one of X) or the profile pair
// (margin 0.15, distance from 0 rounded up to 4..7 intervals, elevation in four rounded steps) of the
// main window. `step` receives the elevation step of a profile in feet. When both plan ranges are 0
// only Plan_Xrange/Plan_Yrange change (to 0): the caller clears its box. Returns false, changing
// nothing, when the box has no area or the extents are not finite numbers.
bool Get_scale(ViewState& v, Extents& e, float& step, ScaleWhich which, BoxSize box);

// The same for the Big window's plan and profile (profile margin 0.08, distance intervals of
// FineDistanceInterval).
bool Get_Bigscale(ViewState& v, Extents& e, float& step, ScaleWhich which, BoxSize box);

// The transform of one map tile: its extents fill the tile exactly (no margin, no aspect fitting).
// Returns false, changing nothing, for an empty tile or empty extents.
bool Get_Scale1(PictureTransform& t, float xmin, float ymin, float xmax, float ymax, BoxSize tile);

// Distance interval of a profile axis in miles for a route of `dmax` miles: 1, 2, 5, 10, 20, 25, 50,
// 100, 200 up to 1400 miles, then 500, 1000, 2000, 5000, ... so that 4 to 7 intervals always cover it.
double DistanceInterval(double dmax);

// The Big profile's distance interval: as DistanceInterval, with 2.5 miles besides and below a mile
// 0.5, 0.25, 0.2 and 0.1, so that the axis ends at a round value just past the route (2.5 for a
// 2.5-mile route, not 4; 15 for 14.7 miles, not 20).
double FineDistanceInterval(double dmax);

// The elevation step a rounded up to 100, 150, 200, 300, 500, 700, 1000, ... (the series goes on in
// the same pattern past 5000), and the next larger step of that series.
double RoundElevationStep(double a);
double NextElevationStep(double a);
