#include "routes/loop_finder.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "common/numtext.h"

namespace {

constexpr int kSectors = 8;  // directions the turning points are sought in
constexpr double kMilesTolerance = 0.10;
constexpr double kFeetTolerance = 0.20;
constexpr double kMostShared = 0.5;  // loops sharing more of their roads than this are one loop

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
    // a third of the distance out, moved out or in once when the loop came out short or long.
    std::vector<Candidate> loopsFrom(int sector, int span) const {
        std::vector<Candidate> out;
        double radius = request.miles / (span == 1 ? 3.4 : 3.0);
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int a = pointIn(sector, radius), b = pointIn((sector + span) % kSectors, radius);
            if (a < 0 || b < 0 || a == b) return out;
            const PlannedRoute route =
                PlanRoute(roads, graph, finder,
                          {request.start, PointOfSpot(graph, a), PointOfSpot(graph, b), request.start},
                          WayPreference::Shortest, true);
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
            radius *= request.miles / route.miles;
        }
        return out;
    }
};

double shared(const std::set<int>& a, const std::set<int>& b) {
    size_t both = 0;
    for (int s : a) both += b.count(s);
    return static_cast<double>(both) / static_cast<double>(std::max<size_t>(1, std::min(a.size(), b.size())));
}

}  // namespace

LoopResult FindLoops(const RoadDatabase& roads, const RoadGraph& graph, const LoopRequest& request) {
    LoopResult result;
    const SpotLookup start = FindRoutePoint(roads, graph, request.start);
    if (start.spot < 0) {
        result.problem = "the start: " + start.problem;
        return result;
    }
    if (request.miles <= 0) {
        result.problem = "a loop needs a distance above 0 miles.";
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
        result.problem = "the roads from there reach at most " + Trim(Str(std::round(farthest * 10) / 10)) +
                         " miles away; a loop of " + Trim(Str(request.miles)) +
                         " miles does not fit the region.";
        return result;
    }
    std::vector<Candidate> all;
    for (int span : {1, 2})
        for (int sector = 0; sector < kSectors; ++sector)
            for (Candidate& c : search.loopsFrom(sector, span)) all.push_back(std::move(c));
    std::sort(all.begin(), all.end(),
              [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    std::vector<const Candidate*> kept;
    for (const Candidate& c : all) {
        if (static_cast<int>(kept.size()) >= request.count) break;
        bool different = true;
        for (const Candidate* k : kept)
            different = different && shared(c.segments, k->segments) <= kMostShared;
        if (different) kept.push_back(&c);
    }
    for (const Candidate* k : kept) result.loops.push_back(k->loop);
    if (result.loops.empty())
        result.problem = "no loop from there comes within 10 % of " + Trim(Str(request.miles)) + " miles" +
                         (request.feet > 0 ? " and 20 % of " + Trim(Str(request.feet)) + " ft." : ".");
    return result;
}
