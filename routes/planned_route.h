#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/road_model.h"
#include "routes/way_finder.h"

// A whole route found along the roads through given points, as the working list a rider builds.

// A point as route text names it: a road and the Id of a crossroad or landmark on it (negative: the
// second point of the road with that Id). "12:345" on the command line.
struct RoutePoint {
    int road = 0;
    int id = 0;
};
std::optional<RoutePoint> ParseRoutePoint(const std::string& text);
std::string RoutePointText(RoutePoint p);

// The spot a point names, or why it names none ("road 12 (MAIN ST) has no crossroad or landmark 40.").
struct SpotLookup {
    int spot = -1;
    std::string problem;
};
SpotLookup FindRoutePoint(const RoadDatabase& roads, const RoadGraph& graph, RoutePoint p);

struct PlannedRoute {
    std::vector<int16_t> pts;  // start road, start crossroad, entries, 9999; empty when not found
    double miles = 0;
    double climb = 0;
    std::vector<int> segments;  // every stretch ridden, in order
    std::string problem;        // why there is none
};

// From the first point through each of the others in turn. With `avoidReuse`, each leg keeps off the
// stretches the legs before it rode where another way is not much longer (a loop's way home).
PlannedRoute PlanRoute(const RoadDatabase& roads, const RoadGraph& graph, WayFinder& finder,
                       const std::vector<RoutePoint>& points, WayPreference prefer, bool avoidReuse = false);

// The point a route names for a spot.
RoutePoint PointOfSpot(const RoadGraph& graph, int spot);

// The share of the miles that ride a stretch already ridden before (0 to 1).
double ReuseShare(const RoadGraph& graph, const std::vector<int>& segments);
