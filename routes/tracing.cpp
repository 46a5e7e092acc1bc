/*
 * Traces a route's entry list over the road database and builds its turn listing. Tracer starts a
 * RouteWalker at the crossing of the first two entries. For each further entry it walks there,
 * notes riding against a one-way road, adds a listing line and turns, until the end marker or the
 * first failure. The listing keeps lines and their track point, miles and climbing in four vectors
 * indexed alike, which ShownListingLines and PickListingLine read. The stored-route tracers set
 * the track's current route and title, which StoreRouteTitle later uses to retitle it.
 */
#include "routes/tracing.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/route_model.h"
#include "common/session.h"
#include "common/utf8_text.h"
#include "routes/one_way_legs.h"
#include "routes/route_list.h"
#include "routes/route_walker.h"
#include "routes/same_road.h"

std::string TraceListingLine(float cumDist, float climb, int counter, const std::string& name) {
    // Widths are distance 6, climbing 8 and counter 3, then a dash and the name padded to 25. The
    // figures thus fill the first 14 characters that kFiguresWidth and PickListingLine rely on.
    return Ffix(cumDist, "F6.2") + Ffix(climb, "F8.0") + Ffix(counter, "I3") + "-" + PadRight(name, 25);
}

namespace {

constexpr int kHeadLines = 5;
constexpr size_t kFiguresWidth = 14;  // distance and climbing columns of a data line

// One trace of a point list: the walker rides it leg by leg while the listing follows.
class Tracer {
  public:
    Tracer(const RoadDatabase& roads, TrackState& track, const std::vector<int16_t>& pts, std::string number)
        : roads_(roads), track_(track), pts_(pts), number_(std::move(number)), walker_(roads, track) {}

    TraceResult Run() {
        // Fewer than two entries cannot name a start crossing; the walker is cleared before
        // stopping.
        if (pts_.size() < 2) {
            walker_.Clear();
            return stop("the list has no start crossing.");
        }
        if (!walker_.Start(pts_[0], pts_[1])) return stop(walker_.Problem());
        writeHead();
        // Entries from index 2 on are legs; running off the list without the end marker is a
        // problem.
        for (size_t j = 2;; ++j) {
            if (j >= pts_.size()) return stop("the list ends without its 9999.");
            const int entry = pts_[j];
            if (entry == kRouteEnd) return finish();
            // The sign of an entry is passed to the walker, while the database check and the
            // listing use its absolute value.
            if (!roads_.ValidEntry(std::abs(entry)))
                return stop("the entry " + Digits(entry) + " is no entry number.");
            // The road and point are saved before WalkTo moves the track, since the wrong-way
            // check and the listing need where the leg began.
            const int walkedRoad = track_.Cur_Road;
            const int from = track_.Cur_Pt;
            const int reached = walker_.WalkTo(entry);
            if (reached == 0) return stop(walker_.Problem());
            noteWrongWay(walkedRoad, from, reached);
            // Looked ahead so that a same-road leg ending the route still gets its line.
            const bool finishes = j + 1 < pts_.size() && pts_[j + 1] == kRouteEnd;
            addListingLine(walkedRoad, reached, std::abs(entry), finishes);
            // Turning onto the entry comes after the listing line, which names the road just
            // reached.
            if (!walker_.TurnOrStay(entry)) return stop(walker_.Problem());
        }
    }

  private:
    const RoadEntry& road(int n) const { return roads_.Road[static_cast<size_t>(n)]; }

    TraceResult stop(const std::string& why) {
        result_.traced = false;
        // result_ keeps the lines built so far; only traced and message change.
        result_.message = "Route " + Trim(number_) + " cannot be traced: " + why;
        return result_;
    }

    void writeHead() {
        counter_ = 0;
        result_.lines.clear();
        // The five head lines get zeros in the figure vectors, so each vector index matches its
        // line in `lines`.
        result_.linePoints.assign(kHeadLines, 0);
        result_.lineMiles.assign(kHeadLines, 0);
        result_.lineClimbs.assign(kHeadLines, 0);
        result_.lines.push_back("Route number " + number_);
        result_.lines.push_back("Start at " + PadRight(road(pts_[0]).Name, 25));
        result_.lines.push_back("     and " + PadRight(road(std::abs(pts_[1])).Name, 25));
        result_.lines.push_back(" ");
        result_.lines.push_back("  Dist  Climb   Road #-Name    ");
        // The first data line is the start, with distance, climbing and counter 0, at track point
        // 1.
        result_.lines.push_back(TraceListingLine(0, 0, 0, road(pts_[0]).Name));
        result_.linePoints.push_back(1);
        result_.lineMiles.push_back(0);
        result_.lineClimbs.push_back(0);
    }

    // The line for a leg that ended at point `reached` of `walkedRoad`, meeting entry n. Landmarks and
    // entries without points do not count as roads ridden; going on along the same road (another
    // number, the same name) is no new road and gets no line unless the route finishes there.
    void addListingLine(int walkedRoad, int reached, int n, bool finishes) {
        // Example: if the reached point has Id 0, or the entry has no points, the leg is no turn
        // and counter_ stays as it was.
        const bool turns = road(walkedRoad).Point(reached).Id > 0 && road(n).Npts() > 0;
        const bool sameRoad = turns && SameRoadAsBefore(road(walkedRoad), road(n));
        if (sameRoad && !finishes) return;
        // A finishing line on the same road repeats the counter rather than adding one.
        if (turns && !sameRoad) ++counter_;
        // Distance is read at Track_Count, the last track point after the walk.
        const float miles = track_.P[static_cast<size_t>(track_.Track_Count)].Cum_Dist;
        result_.lines.push_back(TraceListingLine(miles, track_.Track_Climb, counter_, road(n).Name));
        result_.linePoints.push_back(track_.Track_Count);
        result_.lineMiles.push_back(miles);
        result_.lineClimbs.push_back(track_.Track_Climb);
    }

    // A stored route may predate the one-way file: it still traces, and the rider is told once a road.
    void noteWrongWay(int walkedRoad, int from, int to) {
        // insert returns false for a road already warned about, so each road is reported once per
        // trace.
        if (!roads_.One_Way.Against(walkedRoad, from, to) || !warned_.insert(walkedRoad).second) return;
        result_.wrongWay.push_back(WrongWayText(roads_, walkedRoad));
    }

    TraceResult finish() {
        result_.traced = true;
        result_.message.clear();
        // Totals come from the last track point's distance and Track_Climb.
        result_.milesText = Ffix(track_.P[static_cast<size_t>(track_.Track_Count)].Cum_Dist, "F6.2");
        result_.climbingText = Ffix(track_.Track_Climb, "F7.0");
        return result_;
    }

    const RoadDatabase& roads_;
    TrackState& track_;
    const std::vector<int16_t>& pts_;
    std::string number_;
    RouteWalker walker_;
    TraceResult result_;
    int counter_ = 0;
    std::set<int> warned_;
};

}  // namespace

// Imperial lines are returned as traced. Otherwise the first 14 characters of each data line are
// rewritten in the shown units and the rest is kept.
std::vector<std::string> ShownListingLines(const TraceResult& trace, UnitSystem units) {
    std::vector<std::string> shown = trace.lines;
    if (units == UnitSystem::Imperial) return shown;
    const size_t figures = std::min(trace.lineMiles.size(), trace.lineClimbs.size());
    // Stops at the shorter figure vector, so a line without figures is left as it is.
    for (size_t i = kHeadLines; i < shown.size() && i < figures; ++i) {
        // Lines shorter than the figure columns are kept unchanged.
        if (shown[i].size() < kFiguresWidth) continue;
        shown[i] = ShownFitted(units, Measure::Distance, trace.lineMiles[i], "F6.2") +
                   ShownFitted(units, Measure::Height, trace.lineClimbs[i], "F8.0") +
                   shown[i].substr(kFiguresWidth);
    }
    return shown;
}

TraceResult TraceRoutePoints(const RoadDatabase& roads, TrackState& track, const std::vector<int16_t>& pts,
                             const std::string& number) {
    return Tracer(roads, track, pts, number).Run();
}

TraceResult TraceStoredRoute(const RoadDatabase& roads, const RouteTable& routes, TrackState& track,
                             int routeIndex) {
    // An index outside the table returns an empty TraceResult and leaves the track untouched.
    if (routeIndex < 1 || routeIndex > routes.Route_Count()) return {};
    const Route& route = routes.At(routeIndex);
    // Set before tracing, so it holds even when tracing fails.
    track.Cur_Route = routeIndex;
    TraceResult result = TraceRoutePoints(roads, track, route.Pts, route.Number);
    result.title = route.Title;
    track.Title_Text = route.Title;
    return result;
}

TraceResult TraceListedRoute(const RoadDatabase& roads, const RouteTable& routes, TrackState& track,
                             int listIndex) {
    const auto& order = routes.Route_Order;
    // Position 0 of Route_Order is never a list position, so listIndex runs from 1.
    if (listIndex < 1 || listIndex >= static_cast<int>(order.size())) return {};
    return TraceStoredRoute(roads, routes, track, order[static_cast<size_t>(listIndex)]);
}

std::optional<std::string> StoreRouteTitle(Session& session, const std::string& text) {
    // Nothing is stored when no stored route is current.
    const int index = session.track.Cur_Route;
    if (index < 1 || index > session.routes.Route_Count()) return std::nullopt;
    session.track.Title_Text = text;
    Route& route = session.routes.At(index);
    route.Title = PadRightUtf8(text, 80);
    // Marking the routes changed makes SaveChangedRoutes write them on leaving.
    session.Routes_Changed = 1;
    return RouteListLine(route, session.settings.Units);
}

std::optional<ListingPick> PickListingLine(const std::vector<std::string>& lines, int index) {
    // Head lines carry no figures, so only data lines can be picked.
    if (index < kHeadLines || index >= static_cast<int>(lines.size())) return std::nullopt;
    const std::string& line = lines[static_cast<size_t>(index)];
    ListingPick pick;
    // Columns 1-6 and 7-14 are the distance and climbing fields of TraceListingLine; markDist is
    // the distance as a number.
    pick.milesText = Columns(line, 1, 6);
    pick.climbingText = Columns(line, 7, 14);
    pick.markDist = Val(pick.milesText);
    return pick;
}
