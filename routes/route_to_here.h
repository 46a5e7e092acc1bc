#pragma once
#include <optional>

#include "common/road_model.h"
#include "common/route_build_state.h"
#include "common/track.h"
#include "routes/route_builder.h"
#include "routes/route_picking.h"
#include "routes/way_finder.h"

// "Route to here" while a route is built: the way from where the route stands to a crossroad or
// landmark anywhere on the roads is added as the entries the rider would have chosen one by one.

// The crossroad or landmark of any road nearest the cursor (plan coordinates as route picking uses
// them); nothing when the region has none.
std::optional<int> NearestSpot(const RoadGraph& graph, const RoadDatabase& roads, MapPos at);

// Adds the way to `target` after the start crossroad has been chosen, and traces the route again. It
// is refused with a message, and the route stays as it was, when there is no way there, when the route
// already stands there, or when the route would pass its limits of entries or track points. The leg is
// remembered so that Undo takes it back whole.
Choice RouteToHere(RoadDatabase& roads, TrackState& track, RouteBuilder& builder, const RoadGraph& graph,
                   int target, WayPreference prefer);

// The preference as the settings keep it ("short", "flat", "quiet"), and back (Shortest for anything
// else, so a file from a later version still reads).
const char* PreferenceName(WayPreference prefer);
WayPreference PreferenceNamed(const std::string& name);
