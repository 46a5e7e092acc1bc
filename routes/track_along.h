#pragma once
#include <vector>

#include "common/track.h"

// Distance and elevation at every point of a traced track, for files that want both at each point
// although only the surveyed points carry them.

// Metres from the start at each track point (index 0 unused): the route's own distances at its
// surveyed points, shared out by length over the points between them, never decreasing.
std::vector<double> TrackMetres(const TrackState& track);

// Feet above sea level at each track point (index 0 unused): the surveyed elevation (Elev > 0) where
// the point has one, else interpolated along `metres` between the surveyed points either side, the
// nearest one's before the first and after the last. Empty when no point carries an elevation.
std::vector<double> TrackFeet(const TrackState& track, const std::vector<double>& metres);
