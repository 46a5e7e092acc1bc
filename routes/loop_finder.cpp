#include "routes/loop_finder.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "common/numtext.h"

namespace {

// The turning points are sought in sixteen directions from the start, the second some sectors on
// from the first: narrow and wide loops, and on a start near the region's edge, where most directions
// hold no road, still several pairs of directions to choose from.
constexpr int kSectors = 16;
// 45, 90, 67.5 and 135 degrees between the turning points; 0: one turning point, the way home kept
// off the way out (on a start in a valley, where turning points to the side lie far apart by road).
constexpr int kSpans[] = {2, 4, 3, 0, 6};
constexpr int kAttempts = 4;  // turning points moved out or in to bring the loop to length
constexpr double kMilesTolerance = 0.10;
constexpr double kFeetTolerance = 0.20;
constexpr double kMostShared = 0.5;  // loops sharing more of their miles than this are one loop

struct Candidate {
    LoopProposal loop;
    std::set<int> segments;
    double score = 0;
};

struct Search {
    const RoadDatabase& roads;
    const RoadGraph& graph;
    WayFinder& finder;
    const LoopRequest& request;
    int startSpot;
    std::vector<double> reach;  // shortest miles from the start to each spot
    std::vector<int> sectors;   // the direction each spot lies in from the start

    double bearing(int s) const {
        const GraphSpot& a = graph.Spot(startSpot);
        const GraphSpot& b = graph.Spot(s);
        const Road_Point& p = roads.Road[static_cast<size_t>(a.road)].Point(a.pt);
        const Road_Point& q = roads.Road[static_cast<size_t>(b.road)].Point(b.pt);
        // X grows westwards; east is taken as the angle 0.
        return std::atan2(static_cast<double>(q.Y - p.Y) * roads.XYFACTOR, static_cast<double>(p.X - q.X));
    }

    int sectorOf(int s) const {
        const double turn = (bearing(s) + M_PI) / (2 * M_PI);
        return std::min(kSectors - 1, static_cast<int>(turn * kSectors));
    }

    // The spot of `sector` whose distance from the start is nearest `wanted` miles; -1 when none.
    int pointIn(int sector, double wanted) const {
        int best = -1;
        double off = 0;
        for (int s = 0; s < graph.SpotCount(); ++s) {
            const double d = reach[static_cast<size_t>(s)];
            if (d <= 0 || !graph.Addressable(s) || sectors[static_cast<size_t>(s)] != sector) continue;
            if (best < 0 || std::fabs(d - wanted) < off) {
                best = s;
                off = std::fabs(d - wanted);
            }
        }
        return best;
    }

    double scoreOf(const LoopProposal& loop) const {
        double score = std::fabs(loop.miles - request.miles) / request.miles + loop.reuse;
        if (request.feet > 0) score += std::fabs(loop.climb - request.feet) / request.feet / 2;
        return score;
    }

    bool fits(const LoopProposal& loop) const {
        if (std::fabs(loop.miles - request.miles) > kMilesTolerance * request.miles) return false;
        return request.feet <= 0 || std::fabs(loop.climb - request.feet) <= kFeetTolerance * request.feet;
    }

    // Start, a point out in `sector`, one `span` sectors on, back to the start; the turning points
    // about a third of the distance out, moved out or in while the loop comes out short or long (by the
    // slope of the last two tries once there are two).
    std::vector<Candidate> loopsFrom(int sector, int span) const {
        std::vector<Candidate> out;
        double radius = request.miles / (span == 0 ? 2.4 : 3.2), lastRadius = 0, lastMiles = 0;
        int lastA = -1, lastB = -1;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const int a = pointIn(sector, radius),
                      b = span == 0 ? a : pointIn((sector + span) % kSectors, radius);
            if (a < 0 || b < 0 || (span != 0 && a == b)) return out;
            // The same turning points again give the same loop: moving them further finds no others here.
            if (a == lastA && b == lastB) return out;
            lastA = a;
            lastB = b;
            std::vector<RoutePoint> points = {request.start, PointOfSpot(graph, a), PointOfSpot(graph, b),
                                              request.start};
            if (span == 0) points.erase(points.begin() + 2);
            const PlannedRoute route = PlanRoute(roads, graph, finder, points, WayPreference::Shortest, true);
            if (route.pts.empty() || route.miles <= 0) return out;
            Candidate c;
            c.loop.pts = route.pts;
            c.loop.miles = route.miles;
            c.loop.climb = route.climb;
            c.loop.reuse = ReuseShare(graph, route.segments);
            c.segments.insert(route.segments.begin(), route.segments.end());
            c.score = scoreOf(c.loop);
            const bool fitted = fits(c.loop);
            if (fitted) out.push_back(std::move(c));
            if (fitted && attempt > 0) return out;
            double next = radius * request.miles / route.miles;
            const double slope = attempt > 0 ? (route.miles - lastMiles) / (radius - lastRadius) : 0;
            if (slope > 0 && std::isfinite(slope)) next = radius + (request.miles - route.miles) / slope;
            lastRadius = radius;
            lastMiles = route.miles;
            radius = std::clamp(next, radius / 2, radius * 2);
        }
        return out;
    }
};

// The miles of each stretch a loop rides, each stretch once.
double milesOf(const RoadGraph& graph, const std::set<int>& segments) {
    double miles = 0;
    for (int s : segments) miles += graph.Spot(s).miles[kAlongRoad];
    return miles;
}

// The share of the shorter loop's miles that the other rides too.
double shared(const RoadGraph& graph, const std::set<int>& a, const std::set<int>& b) {
    double both = 0;
    for (int s : a)
        if (b.count(s)) both += graph.Spot(s).miles[kAlongRoad];
    const double shorter = std::min(milesOf(graph, a), milesOf(graph, b));
    return shorter > 0 ? both / shorter : 1;
}

// The best loops, best first, no two of them sharing more than half their miles.
std::vector<const Candidate*> different(const RoadGraph& graph, std::vector<Candidate>& all, int count) {
    std::stable_sort(all.begin(), all.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    std::vector<const Candidate*> kept;
    for (const Candidate& c : all) {
        if (static_cast<int>(kept.size()) >= count) break;
        bool apart = true;
        for (const Candidate* k : kept)
            apart = apart && shared(graph, c.segments, k->segments) <= kMostShared;
        if (apart) kept.push_back(&c);
    }
    return kept;
}

}  // namespace

namespace {

// A figure of the request in the units the rider typed it in: as given in miles and feet; converted
// to 0.1 otherwise, which hides the noise of the way there and back.
std::string requestFigure(const LoopRequest& request, Measure measure, double stored) {
    if (request.units == UnitSystem::Imperial) return Trim(Str(stored));
    return Trim(Str(std::round(ToShown(request.units, measure, stored) * 10) / 10));
}

}  // namespace

LoopResult FindLoops(const RoadDatabase& roads, const RoadGraph& graph, const LoopRequest& request) {
    const UnitSystem u = request.units;
    const std::string milesWord = UnitWord(u, Measure::Distance);
    LoopResult result;
    const SpotLookup start = FindRoutePoint(roads, graph, request.start);
    if (start.spot < 0) {
        result.problem = "the start: " + start.problem;
        return result;
    }
    if (request.miles <= 0) {
        result.problem = "a loop needs a distance above 0 " + milesWord + ".";
        return result;
    }
    WayFinder finder(graph);
    Search search{roads, graph, finder, request, start.spot, finder.DistancesFrom(WayStartAt(start.spot)),
                  {}};
    for (int s = 0; s < graph.SpotCount(); ++s) search.sectors.push_back(search.sectorOf(s));
    double farthest = 0;
    // Spots only a U-turn reaches carry its dear cost; they say nothing of how far the roads go.
    for (double d : search.reach)
        if (d < 1000) farthest = std::max(farthest, d);
    if (farthest * 2.4 < request.miles * (1 - kMilesTolerance)) {
        result.problem = "the roads from there reach at most " +
                         Trim(Str(std::round(ToShown(u, Measure::Distance, farthest) * 10) / 10)) + " " +
                         milesWord + " away; a loop of " +
                         requestFigure(request, Measure::Distance, request.miles) + " " + milesWord +
                         " does not fit the region.";
        return result;
    }
    // Each further kind of loop is tried only while the loops found are too few or too alike: most
    // starts are done after the first.
    std::vector<Candidate> all;
    std::vector<const Candidate*> kept;
    for (int span : kSpans) {
        for (int sector = 0; sector < kSectors; ++sector)
            for (Candidate& c : search.loopsFrom(sector, span)) all.push_back(std::move(c));
        kept = different(graph, all, request.count);
        if (static_cast<int>(kept.size()) >= request.count) break;
    }
    for (const Candidate* k : kept) result.loops.push_back(k->loop);
    if (result.loops.empty())
        result.problem =
            "no loop from there comes within 10 % of " +
            requestFigure(request, Measure::Distance, request.miles) + " " + milesWord +
            (request.feet > 0 ? " and 20 % of " + requestFigure(request, Measure::Height, request.feet) +
                                    " " + UnitAbbrev(u, Measure::Height) + "."
                              : ".");
    return result;
}

std::string LoopFiguresText(const LoopProposal& loop, UnitSystem units) {
    return Trim(ShownFitted(units, Measure::Distance, loop.miles, "F6.1")) + " " +
           UnitWord(units, Measure::Distance) + ", " +
           Trim(ShownFixed(units, Measure::Height, loop.climb, "F7.0")) + " " +
           UnitAbbrev(units, Measure::Height) + " climbing, " + Digits(std::lround(loop.reuse * 100)) +
           " % on roads ridden twice";
}
