#pragma once
#include <optional>

#include "common/units.h"
#include "common/view_state.h"

// World extents: what a picture must show, or what its box shows after fitting.
struct Extents {
    float Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0;
};

// The drawable width and height of a box in its drawing units (twips on screen).
struct BoxSize {
    double W = 0;
    double H = 0;
};

// What one fitting found: the pair a picture draws through and the world its box shows. Pictures
// return the frame they drew in; windows keep it for hit-testing and for drawing over the picture.
struct Frame {
    AxisPair pair;
    Extents shown;                 // the extents after margins and rounding
    float Xrange = 0, Yrange = 0;  // plan: map units across and down; both 0 for a single place
    float step = 0;                // profile: elevation step in feet
    int distTicks = 0;             // profile: distance intervals, 4..7
    int elevTicks = 0;             // profile: elevation intervals above the base line
    float margin = 0;              // margin fraction of the fitting
};

// Fits a plan (margin 0.05, one unit of Y 1.25 times as long as one of X): the main window's and the
// Big window's alike. Extents of a single place give a frame with both ranges 0 and no pair: the
// caller clears its box. Nothing when the box has no area or the extents are not finite numbers.
std::optional<Frame> FitPlan(const Extents& e, BoxSize box);

// Fits the main window's profile (margin 0.15, distance from 0 rounded up to 4..7 intervals,
// elevation in three rounded steps above a base and one below it). The extents are stored values
// (miles, feet); the intervals and steps are round in the shown `units`, while the frame's pair,
// extents and step stay in stored values.
std::optional<Frame> FitProfile(const Extents& e, BoxSize box, UnitSystem units = UnitSystem::Imperial);

// The same for the Big window's profile (margin 0.08, distance intervals of FineDistanceInterval).
std::optional<Frame> FitBigProfile(const Extents& e, BoxSize box, UnitSystem units = UnitSystem::Imperial);

// The frame of one map tile: its extents fill the tile exactly (no margin, no aspect fitting).
// Nothing for an empty tile or empty extents.
std::optional<Frame> FitTile(const Extents& e, BoxSize tile);

// Distance interval of a profile axis in miles for a route of `dmax` miles: 1, 2, 5, 10, 20, 25, 50,
// 100, 200 up to 1400 miles, then 500, 1000, 2000, 5000, ... so that 4 to 7 intervals always cover it.
double DistanceInterval(double dmax);

// The Big profile's distance interval: as DistanceInterval, with 2.5 miles besides and below a mile
// 0.5, 0.25, 0.2 and 0.1, so that the axis ends at a round value just past the route (2.5 for a
// 2.5-mile route, not 4; 15 for 14.7 miles, not 20).
double FineDistanceInterval(double dmax);

// The elevation step a rounded up to 100, 150, 200, 300, 500, 700, 1000, ... (the series goes on in
// the same pattern past 5000), and the next larger step of that series. In metres (`units` metric, a
// given in metres) the steps are 30, 50, 100, 150, 200, 300, 500, 1000, ...: round in metres, the
// smallest about the 100 ft of the feet series.
double RoundElevationStep(double a, UnitSystem units = UnitSystem::Imperial);
double NextElevationStep(double a, UnitSystem units = UnitSystem::Imperial);
