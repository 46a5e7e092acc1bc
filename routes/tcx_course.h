#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/track.h"
#include "routes/route_cues.h"
#include "routes/track_along.h"

// The traced route as a TCX course, the form bike computers take turn-by-turn cues in: the track as
// Trackpoints (position, altitude in metres along the surveyed profile, distance in metres) with
// times from 08:00 on `day` at `speedMph`, so units that insist on times accept it and race it, then
// one CoursePoint per cue (Left/Right/Straight at road changes, Generic at the start, U-turns,
// landmarks and the finish; the road's name cut to the ten characters units show; the cue text as
// Notes). `name` names the course.
std::string TcxCourseText(const TrackState& track, const std::vector<RouteCue>& cues, const std::string& name,
                          double speedMph, long day);

// "YYYY-MM-DDT08:00:00Z" of `day` (days from 1970-01-01) plus `seconds`.
std::string CourseTime(double seconds, long day);

// The day count of a "YYYY-MM-DD" date from 1970 on, nothing for anything else.
std::optional<long> CourseDay(const std::string& date);

// Today's day count (UTC).
long CourseToday();
