/*
 * Turns route text into points, resolves each point to a graph spot, and chains way-finder legs
 * into the entry list a stored route keeps. PlanRoute looks up every point before finding any way,
 * then asks the finder for one leg per consecutive pair of points. Each leg starts where the last
 * arrived, carrying its arrival spot and direction. With avoidReuse, one penalty vector shared by
 * all legs marks stretches already ridden. The result either ends with kRouteEnd or carries a
 * problem text and no entries.
 */
#include "routes/planned_route.h"

#include <cstdlib>

#include "common/numtext.h"
#include "common/route_model.h"

namespace {

// The road number, followed by its trimmed name in brackets only when ValidEntry accepts the road,
// as in "12 (MAIN ST)".
std::string roadText(const RoadDatabase& roads, int road) {
    const bool named = roads.ValidEntry(road);
    return Digits(road) + (named ? " (" + Trim(roads.Road[static_cast<size_t>(road)].Name) + ")" : "");
}

}  // namespace

// A stretch already ridden counts four times its length again.
constexpr float kReusePenalty = 4.0f;

RoutePoint PointOfSpot(const RoadGraph& graph, int spot) {
    return {graph.Spot(spot).road, graph.EntryAt(spot)};
}

// Counts how often each stretch occurs, then weighs each by its along-road miles. A 2-mile stretch
// ridden twice and a 1-mile stretch ridden once give all = 5 and again = 2, a share of 0.4. An
// empty list gives 0. Segment numbers must lie below SpotCount.
double ReuseShare(const RoadGraph& graph, const std::vector<int>& segments) {
    std::vector<int> times(static_cast<size_t>(graph.SpotCount()), 0);
    for (int seg : segments) ++times[static_cast<size_t>(seg)];
    double all = 0, again = 0;
    for (size_t seg = 0; seg < times.size(); ++seg) {
        if (times[seg] == 0) continue;
        const double miles = graph.Spot(static_cast<int>(seg)).miles[kAlongRoad];
        all += miles * times[seg];
        again += miles * (times[seg] - 1);
    }
    return all > 0 ? again / all : 0;
}

std::optional<RoutePoint> ParseRoutePoint(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    long road = 0, id = 0;
    if (!ParseInt(text.substr(0, colon), road) || !ParseInt(text.substr(colon + 1), id)) return std::nullopt;
    // Road must be 1..kMaxEntry; id may be negative for a second point but not zero, and its size
    // is at most kMaxEntry. Text without a colon, or with either side unparsable, gives nothing.
    if (road < 1 || road > kMaxEntry || id == 0 || std::labs(id) > kMaxEntry) return std::nullopt;
    return RoutePoint{static_cast<int>(road), static_cast<int>(id)};
}

std::string RoutePointText(RoutePoint p) {
    return Digits(p.road) + ":" + Digits(p.id);
}

SpotLookup FindRoutePoint(const RoadDatabase& roads, const RoadGraph& graph, RoutePoint p) {
    SpotLookup out;
    // Only a road with points and Kind 1 can hold route points, so anything else is refused before
    // the graph is asked.
    if (!roads.HasPoints(p.road) || roads.Road[static_cast<size_t>(p.road)].Kind != 1) {
        out.problem = "road " + roadText(roads, p.road) + " is no road with points.";
        return out;
    }
    out.spot = graph.SpotNamed(p.road, p.id);
    // A spot that exists but is not Addressable is reported as missing too. Its index is reset to
    // -1, so callers only need to test spot.
    if (out.spot < 0 || !graph.Addressable(out.spot)) {
        out.spot = -1;
        out.problem = "road " + roadText(roads, p.road) + " has no " + (p.id < 0 ? "second " : "") +
                      "crossroad or landmark " + Digits(std::abs(p.id)) + " that a route can name.";
    }
    return out;
}

namespace {

// A leg that ends on a crossroad turns onto the crossing road there. When the next leg rides on along
// the road it came by, in the same direction, that turn and the turn back ("B, A") are no choice a rider
// would make: the join drops both and the route simply rides through. A next leg that goes back the way
// it came keeps them: the rider turns round there.
bool goesStraightOn(const RoadGraph& graph, const WayStart& start, const Leg& next) {
    // Only a leg arriving at a spot that turns away can have turned. The next leg must then begin
    // on the stretch it arrived by, in the same direction, with its first entry being the arrival
    // spot's own entry.
    if (start.arrivedSpot < 0 || !graph.Spot(start.arrivedSpot).turnsAway) return false;
    if (next.entries.size() < 2 || next.segments.empty()) return false;
    return next.segments.front() == WayFinder::SegmentOf(graph, start.arrivedSpot, start.arrivedDir) &&
           next.entries.front() == graph.EntryAt(start.spot);
}

}  // namespace

PlannedRoute PlanRoute(const RoadDatabase& roads, const RoadGraph& graph, WayFinder& finder,
                       const std::vector<RoutePoint>& points, WayPreference prefer, bool avoidReuse) {
    PlannedRoute route;
    if (points.size() < 2) {
        route.problem = "a route needs a start and an end.";
        return route;
    }
    std::vector<int> spots;
    for (RoutePoint p : points) {
        const SpotLookup found = FindRoutePoint(roads, graph, p);
        if (found.spot < 0) {
            route.problem = found.problem;
            return route;
        }
        spots.push_back(found.spot);
    }
    // The list opens with the first point's road and id; each leg then appends its entries after
    // them.
    std::vector<int16_t> pts = {static_cast<int16_t>(points[0].road), static_cast<int16_t>(points[0].id)};
    WayStart start = WayStartAt(spots[0]);
    std::vector<float> penalty;
    // One penalty per finder segment, all starting at zero. The vector is shared across the loop,
    // so stretches ridden by earlier legs weigh on later ones.
    if (avoidReuse) penalty.assign(static_cast<size_t>(finder.SegmentCount()), 0.0f);
    for (size_t k = 1; k < spots.size(); ++k) {
        const Leg leg = finder.Find(start, spots[k], prefer, avoidReuse ? &penalty : nullptr);
        if (leg.entries.empty()) {
            route.problem = "from " + RoutePointText(points[k - 1]) + " to " + RoutePointText(points[k]) +
                            ": " + leg.problem;
            return route;
        }
        // When the route goes straight on, the last entry already in the list and the leg's first
        // entry form the turn pair. The first is popped and the second skipped.
        const size_t skip = goesStraightOn(graph, start, leg) ? 1 : 0;
        if (skip) pts.pop_back();
        pts.insert(pts.end(), leg.entries.begin() + static_cast<std::ptrdiff_t>(skip), leg.entries.end());
        route.miles += leg.miles;
        route.climb += leg.climb;
        route.segments.insert(route.segments.end(), leg.segments.begin(), leg.segments.end());
        for (int seg : leg.segments)
            if (avoidReuse) penalty[static_cast<size_t>(seg)] = kReusePenalty;
        start.spot = leg.endSpot;
        start.arrivedSpot = leg.arrivedSpot;
        start.arrivedDir = leg.arrivedDir;
    }
    // Checked before kRouteEnd is appended: the list plus its end marker must stay below
    // kMaxRouteEntries + 1 entries.
    if (static_cast<int>(pts.size()) >= kMaxRouteEntries) {
        route.problem = "the way needs more than the " + Digits(kMaxRouteEntries) + " entries a route holds.";
        return route;
    }
    pts.push_back(kRouteEnd);
    route.pts = std::move(pts);
    return route;
}
