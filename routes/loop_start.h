#pragma once
#include <string>
#include <vector>

#include "common/road_model.h"
#include "common/route_model.h"
#include "routes/planned_route.h"
#include "routes/road_graph.h"

// Where a suggested loop starts, as the rider names it: one of the region's start locations, or a
// crossroad written ROAD:ID. A start location is a place, not a point of a road. Its crossroad is the
// one where most stored routes numbered with its code begin, since those routes say where riders start;
// in a region with no such routes yet (a fresh import) the landmark of that name, else the crossroad
// nearest the centre of the area of that name.

// The choices offered: "CODE  Name" for each start location, in file order.
std::vector<std::string> LoopStartChoices(const RoadDatabase& roads);

struct LoopStartPoint {
    bool found = false;
    RoutePoint point;
    std::string problem;  // why there is none, as a whole sentence
};

// `text` is a choice as LoopStartChoices gives it (or just its code), or ROAD:ID.
LoopStartPoint ResolveLoopStart(const RoadDatabase& roads, const RoadGraph& graph, const RouteTable& routes,
                                const std::string& text);
