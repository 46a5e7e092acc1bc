#pragma once
#include <string>
#include <vector>

#include "common/track.h"
#include "routes/route_cues.h"

// The traced route as a TCX course, the form bike computers take turn-by-turn cues in: the track as
// Trackpoints (position, altitude in metres where known, distance in metres) with times from the
// start at `speedMph`, so units that insist on times accept it and race it, then one CoursePoint per
// cue (Left/Right/Straight at road changes, Generic at the start, landmarks and the finish; the
// road's name cut to the ten characters units show; the cue text as Notes). `name` names the course.
std::string TcxCourseText(const TrackState& track, const std::vector<RouteCue>& cues, const std::string& name,
                          double speedMph);

// Metres from the start at each track point (index 0 unused): the route's own distances at its
// surveyed points, shared out by length over the points between them, never decreasing.
std::vector<double> TrackMetres(const TrackState& track);

// "2001-01-01T08:00:00Z" plus `seconds`: the courses all start at this fixed time.
std::string CourseTime(double seconds);
