#pragma once
#include <string>

#include "common/track.h"

// The traced route as a GPX 1.1 track for GPS units and map sites: latitude = Y, longitude = -X (X is
// degrees west), elevation in metres where the point carries one. `name` and `description` are escaped.
std::string TrackGpxText(const TrackState& track, const std::string& name, const std::string& description);
