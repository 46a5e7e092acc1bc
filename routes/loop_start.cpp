/*
 * Resolves the text a rider types as a loop start into a route point. ResolveLoopStart first tries
 * ROAD:ID, then matches the leading code of the text against the start locations. For a matching
 * location it tries three sources in order: the most common first crossroad of stored routes
 * numbered with that code, then a landmark with the location's name, then the spot nearest an area
 * with that name. The first location whose code matches decides the result, found or not.
 */
#include "routes/loop_start.h"

#include <map>
#include <utility>

#include "common/numtext.h"
#include "routes/route_to_here.h"

std::vector<std::string> LoopStartChoices(const RoadDatabase& roads) {
    std::vector<std::string> out;
    for (const StartLocationRecord& s : roads.Start_Location)
        out.push_back(s.Code + "  " + TrimRight(s.Name));
    return out;
}

namespace {

// The start crossroad most stored routes numbered with `code` begin at; the first such route wins a tie.
bool commonStart(const RouteTable& routes, const std::string& code, RoutePoint& point) {
    std::map<std::pair<int, int>, int> count;
    std::pair<int, int> best{0, 0};
    int most = 0;
    for (const Route& r : routes.Routes) {
        // Routes match when their Number begins with the untrimmed code. A route with fewer than
        // two entries, or whose second entry is kRouteEnd, has no start crossroad and is skipped.
        if (r.Number.compare(0, code.size(), code) != 0 || r.Pts.size() < 2 || r.Pts[1] == kRouteEnd)
            continue;
        const std::pair<int, int> at{r.Pts[0], r.Pts[1]};
        // The strict greater-than keeps the earlier pair on a tie. For example, starts A, B, B
        // give B with 2, while A, B gives A.
        if (++count[at] > most) {
            most = count[at];
            best = at;
        }
    }
    point = RoutePoint{best.first, best.second};
    return most > 0;
}

bool sameName(const std::string& a, const std::string& b) {
    // Names are compared case-insensitively after trimming. A blank `a` never matches, so an
    // unnamed entry cannot match a blank location name.
    return !Trim(a).empty() && Upper(Trim(a)) == Upper(Trim(b));
}

// The first point of a road where the landmark named `name` lies.
bool namedLandmark(const RoadDatabase& roads, const std::string& name, RoutePoint& point) {
    for (int n = 1; n <= kMaxEntry; ++n) {
        const RoadEntry& e = roads.Road[static_cast<size_t>(n)];
        // A landmark is an entry with no points of its own. It is found as the Id of a point on
        // some road, and that road and the entry number form the route point.
        if (e.Npts() > 0 || !sameName(e.Name, name)) continue;
        for (int road : roads.Road_List) {
            if (!roads.HasPoints(road)) continue;
            for (const Road_Point& p : roads.Road[static_cast<size_t>(road)].Pts)
                if (p.Id == n) {
                    point = RoutePoint{road, n};
                    return true;
                }
        }
    }
    return false;
}

// The crossroad or landmark nearest the centre of the area named `name`.
bool areaCentre(const RoadDatabase& roads, const RoadGraph& graph, const std::string& name,
                RoutePoint& point) {
    for (const AreaRecord& a : roads.Area) {
        if (!sameName(a.Name, name)) continue;
        const auto spot =
            NearestSpot(graph, roads, {a.Center_X, static_cast<double>(a.Center_Y) * roads.XYFACTOR});
        // Only the first area with the name is tried; if it has no nearest spot, the result is
        // false even when a later area shares the name.
        if (!spot) return false;
        point = PointOfSpot(graph, *spot);
        return true;
    }
    return false;
}

}  // namespace

LoopStartPoint ResolveLoopStart(const RoadDatabase& roads, const RoadGraph& graph, const RouteTable& routes,
                                const std::string& text) {
    LoopStartPoint out;
    const std::string typed = Trim(text);
    if (const auto p = ParseRoutePoint(typed)) {
        out.found = true;
        out.point = *p;
        return out;
    }
    for (const StartLocationRecord& s : roads.Start_Location) {
        const std::string code = TrimRight(s.Code);
        if (code.empty() || typed.compare(0, code.size(), code) != 0) continue;
        // The code must be followed by a space or end the text, so the code "AB" does not match a
        // typed "ABC".
        if (typed.size() > code.size() && typed[code.size()] != ' ') continue;
        out.found = commonStart(routes, s.Code, out.point) || namedLandmark(roads, s.Name, out.point) ||
                    areaCentre(roads, graph, s.Name, out.point);
        if (!out.found)
            out.problem = "No stored route starts at " + TrimRight(s.Name) + " (" + code +
                          ") and no landmark or area has its name, so its crossroad is not known: give the "
                          "start as ROAD:ID.";
        return out;
    }
    out.problem = "\"" + typed + "\" is neither a start location nor a crossroad written ROAD:ID.";
    return out;
}
