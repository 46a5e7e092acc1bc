#pragma once
#include <optional>

#include "common/road_model.h"
#include "common/track.h"
#include "views/scaling.h"

// What the window's running option asks of the main plan; the drawing never reads the option itself.
struct PlanOptions {
    bool buildingRoute = false;   // route creation: the road being built on is drawn and fitted too
    std::optional<float> locate;  // a listing pick: circle the first point this many miles out
};

// What a route picture shows, handed to its drawing as values the drawing only reads. The track is
// the one the running option works on; the frames are those the windows keep from earlier drawings.
struct RouteScene {
    const RoadDatabase& roads;
    const TrackState& track;
    PlanOptions options;
    Frame present;                            // the frame the box shows now: a lone point is drawn over it
    bool keepScale = false;                   // draw at `present` instead of fitting anew
    UnitSystem units = UnitSystem::Imperial;  // the profile's scales and labels
};

// What a picture drew: the frame it fitted or kept (nothing when it drew no picture), and for the
// main plan whether the point `locate` asked for was circled.
struct Drawn {
    std::optional<Frame> frame;
    bool located = false;
};
