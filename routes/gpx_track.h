#pragma once
#include <string>
#include <vector>

#include "common/track.h"
#include "common/units.h"
#include "routes/route_cues.h"

// The traced route as GPX 1.1 for GPS units and map sites: latitude = Y, longitude = -X (X is degrees
// west), elevation in metres where the point carries one. The cues, when given, come first as a route
// (`rte`, one `rtept` per cue with its text as name and description) for units that give turn prompts;
// the track (`trk`) follows. `name` and `description` are escaped. A cue's description gives its
// distance and climbing in `units` ("Left onto OAK ST at 12.34 mi, 560 ft climbed"); the file's own
// figures are metric whatever the units.
std::string RouteGpxText(const TrackState& track, const std::vector<RouteCue>& cues, const std::string& name,
                         const std::string& description, UnitSystem units = UnitSystem::Imperial);

// The track alone.
std::string TrackGpxText(const TrackState& track, const std::string& name, const std::string& description);
