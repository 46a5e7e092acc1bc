#pragma once
#include "common/road_model.h"
#include "common/route_model.h"
#include "common/session.h"
#include "common/track.h"

// What the printed pages show, as values the drawing only reads: the roads, the stored routes (for
// the route's number), the traced route and the units its figures and scales are shown in. A page fits
// its own transform; nothing of it is kept.
struct SheetScene {
    const RoadDatabase& roads;
    const RouteTable& routes;
    const TrackState& track;
    UnitSystem units = UnitSystem::Imperial;
};

inline SheetScene SheetSceneOf(const Session& s) {
    return {s.roads, s.routes, s.track, s.settings.Units};
}
