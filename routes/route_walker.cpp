/*
 * Extends a TrackState by riding route entries over the roads. Start places the walk on its first
 * junction, then WalkTo and TurnOrStay alternate for each entry. All position state (Cur_Road,
 * Cur_Pt, Next_Road, Track_Count, climbing) lives in the shared track, so the caller's TrackState
 * is changed directly. Each step returns false or 0 on failure, and Problem() keeps the reason.
 */
#include "routes/route_walker.h"

#include <cmath>
#include <cstdlib>

#include "common/numtext.h"

void RouteWalker::Clear() {
    // The problem text is kept; Start clears it itself.
    track_.Clear();
}

std::string RouteWalker::EntryText(int n) const {
    return Digits(n) + (isEntry(n) ? " (" + Trim(road(n).Name) + ")" : std::string());
}

bool RouteWalker::fail(const std::string& why) {
    // Returns false so that a caller can stop with `return fail(...)`.
    problem_ = why;
    return false;
}

bool RouteWalker::Start(int startRoad, int entry) {
    Clear();
    problem_.clear();
    track_.Cur_Road = startRoad;
    track_.Next_Road = entry;
    if (!isEntry(startRoad) || road(startRoad).Npts() == 0)
        return fail("its start road " + EntryText(startRoad) + " has no points.");
    if (!isEntry(std::abs(entry))) return fail("the entry " + Digits(entry) + " is no entry number.");
    if (!appendJunction()) return false;
    // The climbing is reset only after the first junction has been appended, so a failed start
    // leaves it as it was.
    track_.Track_Climb = 0;
    return true;
}

// Point index (1-based) on `onRoad` of the first, or with `second` the second, point whose Id is n.
int RouteWalker::findPoint(int onRoad, int n, bool second) const {
    bool passedFirst = false;
    const RoadEntry& r = road(onRoad);
    for (int i = 1; i <= r.Npts(); ++i) {
        if (r.Point(i).Id != n) continue;
        // With `second`, the first match is passed over; 0 when the road has fewer matches.
        if (!second || passedFirst) return i;
        passedFirst = true;
    }
    return 0;
}

bool RouteWalker::missingCrossing(int onRoad, int n, bool second) {
    return fail("road " + EntryText(onRoad) + " has no " + (second ? "second " : "") + "crossing with " +
                EntryText(n) + ".");
}

// Next free track point, or 0 (with the walk stopped) when the table is full.
int RouteWalker::nextPoint() {
    if (track_.Track_Count >= kMaxTrackPoints) {
        fail("it would pass more than " + Digits(kMaxTrackPoints) + " track points.");
        return 0;
    }
    // Track_Count and Track_Npts are kept equal.
    const int k = ++track_.Track_Count;
    track_.Track_Npts = k;
    return k;
}

// The point of Cur_Road that Next_Road names becomes the next track point. It carries the distance so
// far; its road and point follow once it is left.
bool RouteWalker::appendJunction() {
    const int n = std::abs(track_.Next_Road);
    const bool second = track_.Next_Road < 0;
    track_.Cur_Pt = findPoint(track_.Cur_Road, n, second);
    if (track_.Cur_Pt == 0) return missingCrossing(track_.Cur_Road, n, second);
    const int k = nextPoint();
    if (k == 0) return false;
    const Road_Point& pt = road(track_.Cur_Road).Point(track_.Cur_Pt);
    TrackPoint& tp = track_.P[static_cast<size_t>(k)];
    // The junction is reached by turning, not by riding, so it carries the distance of the point
    // before it. Its Road and Pt are set by the next WalkTo.
    tp.Cum_Dist = track_.P[static_cast<size_t>(k - 1)].Cum_Dist;
    tp.Elev = pt.Elev;
    tp.X = pt.X;
    tp.Y = pt.Y;
    return true;
}

int RouteWalker::WalkTo(int entry, const PointCallback& onPoint) {
    // p and q are the road point and track index of the last point with an Id above 0. Distances
    // and climbing are measured from that point only.
    const int k = track_.Track_Count;  // the junction
    TrackPoint& junction = track_.P[static_cast<size_t>(k)];
    junction.Road = static_cast<int16_t>(track_.Cur_Road);
    junction.Pt = static_cast<int16_t>(track_.Cur_Pt);
    int p = track_.Cur_Pt;
    int q = k;
    const int n = std::abs(entry);
    const int e = findPoint(track_.Cur_Road, n, entry < 0);
    if (e == 0) {
        missingCrossing(track_.Cur_Road, n, entry < 0);
        return 0;
    }
    const RoadEntry& r = road(track_.Cur_Road);
    // The walk runs backwards along the road when the target has a lower index. When the target is
    // the junction itself, nothing is appended.
    const int step = track_.Cur_Pt > e ? -1 : 1;
    for (int i = track_.Cur_Pt; i != e;) {
        i += step;
        const int t = nextPoint();
        if (t == 0) return 0;
        const Road_Point& pt = r.Point(i);
        TrackPoint& tp = track_.P[static_cast<size_t>(t)];
        tp.Road = static_cast<int16_t>(track_.Cur_Road);
        tp.Pt = static_cast<int16_t>(i);
        tp.X = pt.X;
        tp.Y = pt.Y;
        // Points with Id 0 get only a position. For example, from Dist 2.0 and Elev 100, reaching
        // Dist 2.5 and Elev 130 adds 0.5 to the distance and 30 to the climbing; a later drop to
        // 120 adds no climbing.
        if (pt.Id > 0) {
            // Distance by the road's own survey marks; only rises count as climbing.
            tp.Cum_Dist = track_.P[static_cast<size_t>(q)].Cum_Dist + std::fabs(pt.Dist - r.Point(p).Dist);
            tp.Elev = pt.Elev;
            const float rise = pt.Elev - r.Point(p).Elev;
            if (rise > 0) track_.Track_Climb += rise;
            p = i;
            q = t;
        }
        if (onPoint) onPoint(t);
    }
    return e;
}

bool RouteWalker::TurnOrStay(int entry) {
    const int n = std::abs(entry);
    const int sign = entry < 0 ? -1 : 1;
    // Turning means the new road's junction is its crossing with the old road, and the entry's
    // sign is carried over. On road 5, entry −12 (Kind 1) gives Cur_Road 12 and Next_Road −5,
    // which is the second point of road 12 with Id 5.
    if (road(n).Kind == 1 && road(n).Npts() > 0) {
        track_.Next_Road = sign * track_.Cur_Road;
        track_.Cur_Road = n;
    } else {
        // Staying on the road finds again the point of the entry just reached, which becomes the
        // junction for the next walk.
        track_.Next_Road = sign * n;
    }
    return appendJunction();
}
