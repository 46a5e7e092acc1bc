#include "routes/tracing.h"

#include <cmath>
#include <cstdlib>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/route_model.h"
#include "common/session.h"
#include "routes/route_list.h"

std::string TraceListingLine(float cumDist, float climb, int counter, const std::string& name) {
    return Ffix(cumDist, "F6.2") + Ffix(climb, "F8.0") + Ffix(counter, "I3") + "-" + PadRight(name, 25);
}

namespace {

constexpr int kHeadLines = 5;

// One trace of a point list; mirrors the walk step by step so the listing and the Track agree.
class Tracer {
  public:
    Tracer(const RoadDatabase& roads, TrackState& track, const std::vector<int16_t>& pts, std::string number)
        : roads_(roads), track_(track), pts_(pts), number_(std::move(number)) {}

    TraceResult Run() {
        clearTrack();
        if (pts_.size() < 2) return stop("the list has no start crossing.");
        track_.Cur_Road = pts_[0];
        track_.Next_Road = pts_[1];
        if (!isRoadWithPoints(track_.Cur_Road))
            return stop("its start road " + entryText(pts_[0]) + " has no points.");
        if (!isEntry(std::abs(track_.Next_Road)))
            return stop("the entry " + Digits(pts_[1]) + " is no entry number.");
        size_t j = 1;  // 0-based index of the entry being sought
        for (;;) {
            if (!findJunction()) return result_;
            const int k = appendJunction();
            if (k == 0) return result_;
            if (k == 1) writeHead();
            if (++j >= pts_.size()) return stop("the list ends without its 9999.");
            const int entry = pts_[j];
            if (entry == kRouteEnd) return finish();
            if (!isEntry(std::abs(entry))) return stop("the entry " + Digits(entry) + " is no entry number.");
            if (!walkTo(k, entry)) return result_;
            turnOrStay(entry);
        }
    }

  private:
    const RoadEntry& road(int n) const { return roads_.Road[static_cast<size_t>(n)]; }
    bool isEntry(int n) const { return roads_.ValidEntry(n); }
    bool isRoadWithPoints(int n) const { return isEntry(n) && road(n).Npts() > 0; }
    std::string entryText(int n) const {
        return Digits(n) + (isEntry(n) ? " (" + Trim(road(n).Name) + ")" : std::string());
    }

    TraceResult stop(const std::string& why) {
        result_.traced = false;
        result_.message = "Route " + Trim(number_) + " cannot be traced: " + why;
        return result_;
    }

    void clearTrack() {
        for (int k = 1; k <= track_.Track_Npts && k <= kMaxTrackPoints; ++k)
            track_.P[static_cast<size_t>(k)] = {};
        track_.Track_Npts = 0;
        track_.Track_Count = 0;
        track_.P[0].Cum_Dist = 0;
    }

    // Point index (1-based) on `onRoad` of the first, or with `second` the second, point whose Id is n.
    int findPoint(int onRoad, int n, bool second) const {
        bool passedFirst = false;
        const RoadEntry& r = road(onRoad);
        for (int i = 1; i <= r.Npts(); ++i) {
            if (r.Point(i).Id != n) continue;
            if (!second || passedFirst) return i;
            passedFirst = true;
        }
        return 0;
    }

    void missingCrossing(int onRoad, int n, bool second) {
        stop("road " + entryText(onRoad) + " has no " + (second ? "second " : "") + "crossing with " +
             entryText(n) + ".");
    }

    // Step 4: the point of Cur_Road at which the walk (re)starts.
    bool findJunction() {
        const int n = std::abs(track_.Next_Road);
        const bool second = track_.Next_Road < 0;
        track_.Cur_Pt = findPoint(track_.Cur_Road, n, second);
        if (track_.Cur_Pt == 0) {
            missingCrossing(track_.Cur_Road, n, second);
            return false;
        }
        return true;
    }

    // Next free track point, or 0 (with the trace stopped) when the table is full.
    int nextPoint() {
        if (track_.Track_Count >= kMaxTrackPoints) {
            stop("it would pass more than " + Digits(kMaxTrackPoints) + " track points.");
            return 0;
        }
        const int k = ++track_.Track_Count;
        track_.Track_Npts = k;
        return k;
    }

    // Step 5: the junction carries the distance so far; its road and point follow once it is left.
    int appendJunction() {
        const int k = nextPoint();
        if (k == 0) return 0;
        const Road_Point& pt = road(track_.Cur_Road).Point(track_.Cur_Pt);
        TrackPoint& tp = track_.P[static_cast<size_t>(k)];
        tp.Cum_Dist = track_.P[static_cast<size_t>(k - 1)].Cum_Dist;
        tp.Elev = pt.Elev;
        tp.X = pt.X;
        tp.Y = pt.Y;
        return k;
    }

    void writeHead() {
        track_.Track_Climb = 0;
        counter_ = 0;
        result_.lines.clear();
        result_.lines.push_back("Route number " + number_);
        result_.lines.push_back("Start at " + PadRight(road(pts_[0]).Name, 25));
        result_.lines.push_back("     and " + PadRight(road(std::abs(pts_[1])).Name, 25));
        result_.lines.push_back(" ");
        result_.lines.push_back("  Dist  Climb   Road #-Name    ");
        result_.lines.push_back(TraceListingLine(0, 0, 0, road(pts_[0]).Name));
    }

    // Steps 8 to 12: ride along Cur_Road from the junction at track point k to the point of `entry`.
    bool walkTo(int k, int entry) {
        TrackPoint& junction = track_.P[static_cast<size_t>(k)];
        junction.Road = static_cast<int16_t>(track_.Cur_Road);
        junction.Pt = static_cast<int16_t>(track_.Cur_Pt);
        int p = track_.Cur_Pt;
        int q = k;
        const int n = std::abs(entry);
        const int e = findPoint(track_.Cur_Road, n, entry < 0);
        if (e == 0) {
            missingCrossing(track_.Cur_Road, n, entry < 0);
            return false;
        }
        const RoadEntry& r = road(track_.Cur_Road);
        const int step = track_.Cur_Pt > e ? -1 : 1;
        for (int i = track_.Cur_Pt; i != e;) {
            i += step;
            const int t = nextPoint();
            if (t == 0) return false;
            const Road_Point& pt = r.Point(i);
            TrackPoint& tp = track_.P[static_cast<size_t>(t)];
            tp.Road = static_cast<int16_t>(track_.Cur_Road);
            tp.Pt = static_cast<int16_t>(i);
            tp.X = pt.X;
            tp.Y = pt.Y;
            if (pt.Id <= 0) continue;
            // Distance by the road's own survey marks; only rises count as climbing.
            tp.Cum_Dist = track_.P[static_cast<size_t>(q)].Cum_Dist + std::fabs(pt.Dist - r.Point(p).Dist);
            tp.Elev = pt.Elev;
            const float rise = pt.Elev - r.Point(p).Elev;
            if (rise > 0) track_.Track_Climb += rise;
            p = i;
            q = t;
        }
        // Landmarks and entries without points do not count as roads ridden.
        if (r.Point(e).Id > 0 && road(n).Npts() > 0) ++counter_;
        result_.lines.push_back(TraceListingLine(track_.P[static_cast<size_t>(track_.Track_Count)].Cum_Dist,
                                                 track_.Track_Climb, counter_, road(n).Name));
        return true;
    }

    // Step 13: turn onto a road that has points, else stay and restart the walk at the point reached.
    void turnOrStay(int entry) {
        const int n = std::abs(entry);
        const int sign = entry < 0 ? -1 : 1;
        if (road(n).Kind == 1 && road(n).Npts() > 0) {
            track_.Next_Road = sign * track_.Cur_Road;
            track_.Cur_Road = n;
        } else {
            track_.Next_Road = sign * n;
        }
    }

    TraceResult finish() {
        result_.traced = true;
        result_.message.clear();
        result_.milesText = Ffix(track_.P[static_cast<size_t>(track_.Track_Count)].Cum_Dist, "F6.2");
        result_.climbingText = Ffix(track_.Track_Climb, "F7.0");
        return result_;
    }

    const RoadDatabase& roads_;
    TrackState& track_;
    const std::vector<int16_t>& pts_;
    std::string number_;
    TraceResult result_;
    int counter_ = 0;
};

}  // namespace

TraceResult TraceRoutePoints(const RoadDatabase& roads, TrackState& track, const std::vector<int16_t>& pts,
                             const std::string& number) {
    return Tracer(roads, track, pts, number).Run();
}

TraceResult TraceStoredRoute(const RoadDatabase& roads, const RouteTable& routes, TrackState& track,
                             int routeIndex) {
    if (routeIndex < 1 || routeIndex > routes.Route_Count()) return {};
    const Route& route = routes.At(routeIndex);
    track.Cur_Route = routeIndex;
    TraceResult result = TraceRoutePoints(roads, track, route.Pts, route.Number);
    result.title = route.Title;
    track.Title_Text = route.Title;
    return result;
}

TraceResult TraceListedRoute(const RoadDatabase& roads, const RouteTable& routes, TrackState& track,
                             int listIndex) {
    const auto& order = routes.Route_Order;
    if (listIndex < 1 || listIndex >= static_cast<int>(order.size())) return {};
    return TraceStoredRoute(roads, routes, track, order[static_cast<size_t>(listIndex)]);
}

std::optional<std::string> StoreRouteTitle(Session& session, const std::string& text) {
    const int index = session.track.Cur_Route;
    if (index < 1 || index > session.routes.Route_Count()) return std::nullopt;
    session.track.Title_Text = text;
    Route& route = session.routes.At(index);
    route.Title = PadRight(text, 80);
    session.Routes_Changed = 1;
    return RouteListLine(route);
}

std::optional<ListingPick> PickListingLine(const std::vector<std::string>& lines, int index) {
    if (index < kHeadLines || index >= static_cast<int>(lines.size())) return std::nullopt;
    const std::string& line = lines[static_cast<size_t>(index)];
    ListingPick pick;
    pick.milesText = Columns(line, 1, 6);
    pick.climbingText = Columns(line, 7, 14);
    pick.markDist = Val(pick.milesText);
    return pick;
}
