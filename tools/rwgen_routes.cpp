/*
 * Generates the route files. GenRoutes densifies the region's roads, then for each start site
 * StartRoutes builds loops, out-and-backs and a hilly ride. To do so it asks RouteMaker to wander
 * randomly over turns, find the shortest way home with RoadWalker, insert the landmarks passed and
 * trace the entry list for miles and feet. Untraceable routes and those under 5 miles are dropped,
 * and one route with a second crossing is sought if none arose. GenCapacityRoutes fills a table
 * with kMaxRoutes traced routes from random roads read from a folder. A single RouteMaker and its
 * random generator serve every start, so the output depends on the order of the calls.
 */
#include "tools/rwgen_routes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "common/numtext.h"
#include "common/textfile.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/routes_file.h"
#include "routes/tracing.h"
#include "tools/rwgen.h"
#include "tools/rwgen_random.h"
#include "tools/rwgen_route_walk.h"

namespace {

constexpr int kLandmarkFirst = 1001;
constexpr int kLandmarkLast = 1999;
constexpr float kShortestLeg = 0.3f;  // miles; shorter legs make fussy routes
// The tries per start in routesFrom; a start can end with fewer routes than asked.
constexpr int kAttempts = 60;

bool isLandmark(int id) {
    return id >= kLandmarkFirst && id <= kLandmarkLast;
}

// Capitalises the first letter and each letter after a space or hyphen, and lowercases the rest:
// "OLD MILL-ROAD" becomes "Old Mill-Road".
std::string titleCase(const std::string& name) {
    std::string out = Trim(name);
    bool wordStart = true;
    for (char& c : out) {
        const unsigned char u = static_cast<unsigned char>(c);
        c = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
        wordStart = c == ' ' || c == '-';
    }
    return out;
}

// Builds, traces and names routes over one (densified) road database.
class RouteMaker {
  public:
    // The walker and every lookup read the database passed in, which is held by reference and must
    // outlive the maker.
    RouteMaker(const RoadDatabase& dense, uint64_t seed) : dense_(dense), walker_(dense), rng_(seed) {}

    std::string Name(int entry) const {
        // The absolute value makes a negative second-crossing entry name the same road or landmark
        // as its positive form.
        return titleCase(dense_.Road[static_cast<size_t>(std::abs(entry))].Name);
    }

    // A random ride of `turns` turns from `at`, never straight back onto the road just left.
    std::vector<WalkMove> Wander(WalkState at, int turns) {
        std::vector<WalkMove> moves;
        int cameFrom = 0;
        while (static_cast<int>(moves.size()) < turns) {
            std::vector<WalkMove> options;
            for (const WalkMove& m : walker_.MovesFrom(at))
                if (m.turns && m.miles >= kShortestLeg && m.to.road != cameFrom) options.push_back(m);
            if (options.empty()) break;
            const WalkMove pick = options[static_cast<size_t>(rng_.Below(static_cast<int>(options.size())))];
            cameFrom = at.road;
            moves.push_back(pick);
            at = pick.to;
        }
        return moves;
    }

    // The same ride naming every landmark it passes on the way.
    std::vector<WalkMove> WithLandmarks(WalkState at, const std::vector<WalkMove>& moves) const {
        std::vector<WalkMove> out;
        for (const WalkMove& m : moves) {
            // Walks the points strictly between the current point and where the move ends, in
            // riding direction. For example, at point 3 with a move ending at point 7, points 4, 5
            // and 6 are checked. This relies on alongPt differing from at.pt, which MovesFrom
            // keeps by skipping the current point.
            const int step = m.alongPt >= at.pt ? 1 : -1;
            for (int i = at.pt + step; i != m.alongPt; i += step) {
                const Road_Point& p = dense_.Road[static_cast<size_t>(at.road)].Point(i);
                const int occurrence = walker_.OccurrenceOf(at.road, i);
                if (!isLandmark(p.Id) || occurrence > 2) continue;
                WalkMove stay;
                // A landmark stop keeps the rider on the same road, with the same sign rule as
                // MovesFrom.
                stay.entry = static_cast<int16_t>(occurrence == 2 ? -p.Id : p.Id);
                stay.to = {at.road, i};
                stay.alongPt = i;
                out.push_back(stay);
            }
            out.push_back(m);
            at = m.to;
        }
        return out;
    }

    // Riding a list of turns backwards: each entry names the road the rider came from.
    std::vector<int16_t> BackEntries(const std::vector<int16_t>& head,
                                     const std::vector<WalkMove>& out) const {
        std::vector<int16_t> back;
        // Goes through the outward turns from last to first; riding back, each turn is onto the
        // road the rider came from. Example: head {20, 5} and turns onto roads 30 then 40 give
        // back entries 30, 20, 5. Here 30 is turned onto from road 40, 20 is the start road, and 5
        // is the start crossing that ends the ride.
        for (size_t k = out.size(); k-- > 0;) {
            const int from = k == 0 ? head[0] : out[k - 1].to.road;
            // The sign comes from which occurrence of the earlier road's Id the turn point is on
            // the road being left.
            const int occurrence = walker_.OccurrenceOf(out[k].to.road, out[k].to.pt);
            back.push_back(static_cast<int16_t>(occurrence == 2 ? -from : from));
        }
        back.push_back(head[1]);
        return back;
    }

    // Traces the list; the route with its traced miles and feet, or nothing when it cannot be ridden.
    std::optional<Route> Traced(const std::string& number, const std::vector<int16_t>& pts,
                                const std::string& title) {
        // Lists longer than a stored route may hold are refused before tracing.
        if (static_cast<int>(pts.size()) > kMaxRouteEntries) return std::nullopt;
        if (!TraceRoutePoints(dense_, track_, pts, number).traced) return std::nullopt;
        Route r;
        r.Number = PadRight(number, 6);
        r.Title = PadRight(title, 80);
        r.Pts = pts;
        // track_ is reused on every call, so the miles (cumulative distance at the last track
        // point) and climb are copied out at once.
        r.Miles = track_.P[static_cast<size_t>(track_.Track_Count)].Cum_Dist;
        r.Feet = track_.Track_Climb;
        return r;
    }

    const RoadWalker& Walker() const { return walker_; }
    GenRandom& Rng() { return rng_; }

  private:
    const RoadDatabase& dense_;
    RoadWalker walker_;
    GenRandom rng_;
    TrackState track_;
};

// A route's entries are the head (start road, start crossing) followed by each move's entry in
// order.
std::vector<int16_t> entriesOf(std::vector<int16_t> head, const std::vector<WalkMove>& moves) {
    for (const WalkMove& m : moves) head.push_back(m.entry);
    return head;
}

std::vector<int16_t> closed(std::vector<int16_t> pts) {
    pts.push_back(kRouteEnd);
    return pts;
}

// Example routes from one start location.
class StartRoutes {
  public:
    StartRoutes(RouteMaker& maker, const StartSite& site) : maker_(maker) {
        head_ = {static_cast<int16_t>(site.road), static_cast<int16_t>(site.crossing)};
        // start_ is the first point on the start road whose Id is the crossing. It is 0 when there
        // is none, which Valid reports.
        start_ = {site.road, maker.Walker().FindPoint(site.road, site.crossing, 1)};
    }

    bool Valid() const { return start_.pt > 0; }

    // Out along a few roads and home by the shortest way, naming the landmarks passed.
    std::optional<Route> Loop(int turns, const std::string& number) {
        const std::vector<WalkMove> out = maker_.Wander(start_, turns);
        if (out.empty()) return std::nullopt;
        auto home = maker_.Walker().ShortestTo(
            out.back().to, [&](const WalkState& s) { return maker_.Walker().SamePlace(s, start_); });
        if (!home) return std::nullopt;
        std::vector<WalkMove> all = out;
        all.insert(all.end(), home->begin(), home->end());
        const std::vector<WalkMove> ride = maker_.WithLandmarks(start_, all);
        // The home road is the road reached by the next-to-last move, or by the only move when
        // there is one.
        const std::string title = "Loop out " + maker_.Name(out.front().entry) + ", home by " +
                                  maker_.Name(all[all.size() > 1 ? all.size() - 2 : 0].to.road);
        return maker_.Traced(number, closed(entriesOf(head_, ride)), title);
    }

    // Out to a turning point and back the same way.
    std::optional<Route> OutAndBack(int turns, const std::string& number) {
        const std::vector<WalkMove> out = maker_.Wander(start_, turns);
        if (out.empty()) return std::nullopt;
        std::vector<int16_t> pts = entriesOf(head_, out);
        std::string goal = maker_.Name(out.back().to.road);
        // Turn round at a landmark further along the last road when there is one.
        for (const WalkMove& m : maker_.Walker().MovesFrom(out.back().to)) {
            if (!isLandmark(std::abs(m.entry)) || m.miles < kShortestLeg) continue;
            pts.push_back(m.entry);
            goal = maker_.Name(m.entry);
            break;
        }
        const std::vector<int16_t> back = maker_.BackEntries(head_, out);
        pts.insert(pts.end(), back.begin(), back.end());
        return maker_.Traced(number, closed(pts), "Out and back to " + goal);
    }

    // The hilliest of several long loops.
    std::optional<Route> Hilly(const std::string& number) {
        std::optional<Route> best;
        for (int tries = 0; tries < 12; ++tries) {
            // Each try is a loop of 6 or more turns; only loops over 30 miles compete, and the one
            // with the most feet wins.
            auto r = Loop(6 + maker_.Rng().Below(5), number);
            if (r && r->Miles > 30 && (!best || r->Feet > best->Feet)) best = r;
        }
        if (best)
            best->Title =
                PadRight("Big climbing day: " + Trim(best->Title).substr(std::string("Loop ").size()), 80);
        return best;
    }

    // A ride that takes the second crossing of two roads that meet twice, when it can reach one.
    std::optional<Route> SecondCrossing(const std::string& number) {
        const RoadWalker& w = maker_.Walker();
        auto hasSecond = [&](const WalkState& s) {
            for (const WalkMove& m : w.MovesFrom(s))
                if (m.entry < 0 && m.turns) return true;
            return false;
        };
        // First the fewest miles to any position offering a turning second-crossing move, then
        // each such move is tried until one can get home. The title names the road at the crossing
        // and the road turned onto.
        auto there = w.ShortestTo(start_, hasSecond);
        if (!there) return std::nullopt;
        WalkState at = there->empty() ? start_ : there->back().to;
        for (const WalkMove& m : w.MovesFrom(at)) {
            if (m.entry >= 0 || !m.turns) continue;
            std::vector<WalkMove> all = *there;
            all.push_back(m);
            auto home = w.ShortestTo(m.to, [&](const WalkState& s) { return w.SamePlace(s, start_); });
            if (!home) continue;
            all.insert(all.end(), home->begin(), home->end());
            const std::string title =
                "Both crossings of " + maker_.Name(at.road) + " and " + maker_.Name(m.entry);
            return maker_.Traced(number, closed(entriesOf(head_, maker_.WithLandmarks(start_, all))), title);
        }
        return std::nullopt;
    }

  private:
    RouteMaker& maker_;
    std::vector<int16_t> head_;
    WalkState start_;
};

std::string routeNumber(const std::string& code, int n) {
    char digits[16];
    // Three digits with zero padding: ("HBV", 21) gives "HBV021"; values above 999 print more
    // digits.
    std::snprintf(digits, sizeof digits, "%03d", n);
    return code + digits;
}

// A title names the start place when it still fits the 80 characters.
std::string withStart(const std::string& title, const StartSite& site) {
    // Falls back to the plain title when adding the start name would pass 80 characters.
    const std::string longer = title + " (from " + Trim(site.name) + ")";
    return PadRight(longer.size() <= 80 ? longer : title, 80);
}

bool hasSecondCrossing(const std::vector<Route>& routes) {
    // Any negative entry in any route counts as a second crossing.
    for (const Route& r : routes)
        for (int16_t e : r.Pts)
            if (e < 0) return true;
    return false;
}

// Up to `count` routes from one start: loops, out-and-backs and one hilly ride.
void routesFrom(RouteMaker& maker, const StartSite& site, int count, std::vector<Route>& routes) {
    StartRoutes start(maker, site);
    if (!start.Valid()) return;
    int made = 0;
    for (int attempt = 0; attempt < kAttempts && made < count; ++attempt) {
        // The number mixes the accepted count with the attempt: the second accepted route (made 1)
        // found on attempt 13 gets 23.
        const std::string number = routeNumber(site.code, 10 * (made + 1) + attempt % 10);
        std::optional<Route> r;
        // The kind changes only when a route is accepted, so a start whose loops keep failing
        // keeps trying loops.
        switch (made % 4) {
            case 0:
                r = start.Loop(2 + maker.Rng().Below(3), number);
                break;
            case 1:
                r = start.OutAndBack(1 + maker.Rng().Below(3), number);
                break;
            case 2:
                r = start.Hilly(number);
                break;
            default:
                r = start.Loop(4 + maker.Rng().Below(3), number);
                break;
        }
        // Routes under 5 miles are thrown away; the attempt still counts toward kAttempts.
        if (!r || r->Miles < 5) continue;
        r->Title = withStart(Trim(r->Title), site);
        routes.push_back(*r);
        ++made;
    }
}

}  // namespace

bool GenRoutes(GenContext& ctx, std::string& error) {
    if (ctx.starts.empty()) {
        error = "the routes need start locations";
        return false;
    }
    RoadDatabase dense = ctx.roads;
    DensifyAllRoads(dense);
    // A fixed seed makes the same roads and starts give the same routes.
    RouteMaker maker(dense, 20261214);
    // 32 routes shared among the starts, limited to 3 to 8 each. With 7 starts, 32 / 7 = 4 routes
    // each; with 20 starts the floor gives 3.
    const int perStart = std::max(3, std::min(8, 32 / static_cast<int>(ctx.starts.size())));
    std::vector<Route> routes;
    for (const StartSite& site : ctx.starts) routesFrom(maker, site, perStart, routes);
    for (const StartSite& site : ctx.starts) {
        // Stops as soon as any route already holds a negative entry, so at most one extra route is
        // added, numbered 99 at its start.
        if (hasSecondCrossing(routes)) break;
        if (auto r = StartRoutes(maker, site).SecondCrossing(routeNumber(site.code, 99))) {
            r->Title = withStart(Trim(r->Title), site);
            routes.push_back(*r);
        }
    }
    RouteTable table;
    table.Routes = std::move(routes);
    return WriteGenFile(ctx, kRoutesFileName, RoutesFileText(table), error);
}

namespace {

// A capacity route on `road`: a wander over the roads it meets, or, where it meets none, rides back and
// forth between its first surveyed point (entry 1) and its landmark, which names every road's middle.
std::optional<Route> capacityRoute(RouteMaker& maker, int road, const std::string& number,
                                   const std::string& title) {
    const RoadWalker& w = maker.Walker();
    std::vector<WalkMove> turns, landmarks;
    // All moves are taken from point 1 of the road. A road meeting others starts at one of its
    // first-occurrence crossings with head {road, entry} and wanders 8 or more turns with
    // landmarks named.
    for (const WalkMove& m : w.MovesFrom({road, 1})) {
        if (m.turns && m.entry > 0) turns.push_back(m);
        if (!m.turns && isLandmark(m.entry)) landmarks.push_back(m);
    }
    if (!turns.empty()) {
        const WalkMove& start = turns[static_cast<size_t>(maker.Rng().Below(static_cast<int>(turns.size())))];
        const WalkState at{road, start.alongPt};
        const auto moves = maker.WithLandmarks(at, maker.Wander(at, 8 + maker.Rng().Below(40)));
        return maker.Traced(number, closed(entriesOf({static_cast<int16_t>(road), start.entry}, moves)),
                            title);
    }
    // Back and forth needs a landmark and the road's point 1 to carry Id 1. The list alternates
    // landmark and entry 1 for 2 or more legs, starting with the landmark.
    if (landmarks.empty() || w.FindPoint(road, 1, 1) != 1) return std::nullopt;
    std::vector<int16_t> pts = {static_cast<int16_t>(road), 1};
    const int legs = 2 + maker.Rng().Below(23);
    for (int leg = 0; leg < legs; ++leg) pts.push_back(leg % 2 == 0 ? landmarks.front().entry : int16_t{1});
    return maker.Traced(number, closed(pts), title);
}

}  // namespace

bool GenCapacityRoutes(const std::string& given, std::string& error) {
    // A non-empty folder gets a trailing slash so the file names can be appended.
    const std::string dir = given.empty() || given.back() == '/' ? given : given + "/";
    RoadDatabase dense;
    if (Outcome read = ReadRoadFiles(dir + "ROADS3a.LIB", dir + "ROADS3b.LIB", dense); !read.ok()) {
        error = "cannot read " + read.problem().file + ": " + read.problem().text;
        return false;
    }
    DensifyAllRoads(dense);
    RouteMaker maker(dense, 1500);
    std::vector<int> roads;
    for (int n : dense.Road_List)
        if (dense.Road[static_cast<size_t>(n)].Kind == 1 && dense.Road[static_cast<size_t>(n)].Npts() > 0)
            roads.push_back(n);
    RouteTable table;
    // Random roads are tried up to 20 times kMaxRoutes; a road whose route fails to trace just
    // costs an attempt.
    for (int attempt = 0; table.Route_Count() < kMaxRoutes && attempt < 20 * kMaxRoutes && !roads.empty();
         ++attempt) {
        const int road = roads[static_cast<size_t>(maker.Rng().Below(static_cast<int>(roads.size())))];
        const int k = table.Route_Count();
        const std::string number =
            std::string("CA") + static_cast<char>('A' + k / 1000) + routeNumber("", k % 1000);
        if (auto r = capacityRoute(maker, road, number, "Capacity ride " + Digits(k + 1)))
            table.Routes.push_back(*r);
    }
    // A short table is an error and nothing is written.
    if (table.Route_Count() < kMaxRoutes) {
        error = "only " + Digits(table.Route_Count()) + " capacity routes could be traced";
        return false;
    }
    // The file is written whole through WriteFileAtomic and lands in the same folder as the road
    // files.
    const Outcome written = WriteFileAtomic(dir + kRoutesFileName, RoutesFileText(table));
    if (!written.ok()) error = written.problem().text;
    return written.ok();
}
