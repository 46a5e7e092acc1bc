#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/geo.h"
#include "common/road_model.h"
#include "common/route_model.h"
#include "ridelog/activity_reader.h"

// Which stored route a recorded ride followed. A ride matches a route when at least kNearShare of its
// track lies within kMatchMetres of the route's traced track, it covers at least kCoverShare of the
// route, and it goes the route's way (at least kForwardShare of its steps along the route go forward).
// Of the routes that match, the one the ride follows most closely is named.
constexpr double kMatchMetres = 65;
constexpr double kNearShare = 0.8;
constexpr double kCoverShare = 0.8;
constexpr double kForwardShare = 0.8;

// A stored route's traced track: its index in the routes table (0-based) and its points.
struct RouteShape {
    size_t route = 0;
    std::vector<GeoPoint> at;
};

// The tracks of every stored route that traces; routes that do not trace are left out.
std::vector<RouteShape> TracedRouteShapes(const RoadDatabase& roads, const RouteTable& routes);

// The routes' tracks indexed for matching many rides: each route's points every few tens of metres in
// grid cells, and for each cell the routes through it, so a ride is compared closely only with the few
// routes that run where it ran.
class RouteMatcher {
  public:
    explicit RouteMatcher(const std::vector<RouteShape>& shapes);

    // The routes-table index of the route the ride followed, or nothing.
    std::optional<size_t> Match(const Activity& activity) const;

    struct Planar {
        double x = 0, y = 0;  // miles east and north
    };
    struct Shape {
        size_t route = 0;
        double miles = 0;
        std::vector<Planar> pts;
        std::vector<double> along;
        std::vector<std::pair<uint64_t, uint32_t>> cells;  // (cell, point), sorted
    };

  private:
    struct Fit {
        double near = 0, cover = 0, forward = 0;
    };
    Fit fit(const Shape& shape, const std::vector<Planar>& samples) const;

    std::vector<Shape> shapes_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> routesIn_;  // cell -> shapes through it
};
