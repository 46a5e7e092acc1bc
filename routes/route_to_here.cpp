/*
 * Finds the nearest reachable crossroad or landmark and adds a whole found way to the route being
 * built. NearestSpot picks the target, WayFinder searches the road graph from the route's current
 * position, and AddLeg applies the found entries. PreferenceName and PreferenceNamed convert the
 * way preference to and from text.
 */
#include "routes/route_to_here.h"

std::optional<int> NearestSpot(const RoadGraph& graph, const RoadDatabase& roads, MapPos at) {
    std::optional<int> best;
    double bestDist = 0;
    for (int s = 0; s < graph.SpotCount(); ++s) {
        // Spots that are not addressable are never offered as targets. Ties keep the earlier spot,
        // and nothing is returned when no spot is addressable.
        if (!graph.Addressable(s)) continue;
        const GraphSpot& spot = graph.Spot(s);
        const Road_Point& p = roads.Road[static_cast<size_t>(spot.road)].Point(spot.pt);
        const double dx = p.X - at.x, dy = static_cast<double>(p.Y) * roads.XYFACTOR - at.y;
        const double d = dx * dx + dy * dy;
        if (!best || d < bestDist) {
            best = s;
            bestDist = d;
        }
    }
    return best;
}

Choice RouteToHere(RoadDatabase& roads, TrackState& track, RouteBuilder& builder, const RoadGraph& graph,
                   int target, WayPreference prefer) {
    Choice choice;
    // With fewer than two working entries the route has no start yet, and an unchanged default
    // Choice is returned.
    if (builder.Work_Count() < 2) return choice;
    WayFinder finder(graph);
    const Leg leg = finder.Find(WayStartOf(graph, track), target, prefer);
    if (leg.entries.empty()) {
        choice.outcome = ChoiceOutcome::Refused;
        choice.lists.message = "No way there can be added: " + leg.problem;
        return choice;
    }
    // AddLeg carries out the adding and any refusal.
    return AddLeg(roads, track, builder, leg.entries);
}

const char* PreferenceName(WayPreference prefer) {
    switch (prefer) {
        case WayPreference::LeastClimbing:
            return "flat";
        case WayPreference::Quiet:
            return "quiet";
        case WayPreference::Shortest:
            // Shortest, and any other value, is stored as "short".
            break;
    }
    return "short";
}

WayPreference PreferenceNamed(const std::string& name) {
    if (name == "flat") return WayPreference::LeastClimbing;
    if (name == "quiet") return WayPreference::Quiet;
    return WayPreference::Shortest;
}
