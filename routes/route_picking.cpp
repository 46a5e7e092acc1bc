#include "routes/route_picking.h"

#include <cmath>
#include <cstdlib>

#include "common/ffix.h"
#include "common/numtext.h"

namespace {

constexpr double kFar = 100000;  // farther than anything on a plan, as the searches start

// Only Y is scaled, so a point and a cursor position given in plan coordinates can be compared
// directly.
MapPos posOf(const Road_Point& p, float xyFactor) {
    return {p.X, static_cast<double>(p.Y) * xyFactor};
}

// Squared distance, for comparisons where the square root would not change which point is nearer.
double squared(MapPos a, MapPos b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Distance from `at` to the straight line through `p` and `q` (p != q).
double distanceToLine(MapPos at, MapPos p, MapPos q) {
    // A vertical or horizontal line needs no square root. Otherwise the cross product is divided
    // by the segment length: p=(0,0), q=(3,4), at=(4,0) gives |4·4 − 3·0| / 5 = 3.2.
    if (p.x == q.x) return std::fabs(at.x - p.x);
    if (p.y == q.y) return std::fabs(at.y - p.y);
    const double dx = q.x - p.x, dy = q.y - p.y;
    return std::fabs(dy * (at.x - p.x) - dx * (at.y - p.y)) / std::sqrt(dx * dx + dy * dy);
}

// A road of 0 means no point was found.
struct Nearest {
    int road = 0;
    int point = 0;
};

Nearest nearestPoint(const RoadDatabase& roads, const AreaRecord& area, float xyFactor, MapPos at) {
    Nearest best;
    // Each point starts out compared against kFar, and only a strictly nearer point replaces the
    // best one, so the first of two equally near points is kept.
    double bestDist = kFar;
    for (int n : area.Roads) {
        if (!roads.HasPoints(n)) continue;
        const RoadEntry& r = roads.Road[static_cast<size_t>(n)];
        for (int i = 1; i <= r.Npts(); ++i) {
            const double d = std::sqrt(squared(posOf(r.Point(i), xyFactor), at));
            if (d < bestDist) {
                bestDist = d;
                best = {n, i};
            }
        }
    }
    return best;
}

// Index of the first point of `road` whose Id equals `id`, or 0 when there is none.
int firstPointWithId(const RoadEntry& road, int id) {
    for (int i = 1; i <= road.Npts(); ++i)
        if (road.Point(i).Id == id) return i;
    return 0;
}

}  // namespace

int NearestOf(const std::vector<MapPos>& points, MapPos at) {
    // A best of 0 marks that nothing has been taken yet, so the first point is always accepted
    // whatever its distance.
    int best = 0;
    double bestDist = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const double d = squared(points[i], at);
        if (best == 0 || d < bestDist) {
            best = static_cast<int>(i + 1);
            bestDist = d;
        }
    }
    return best;
}

int Find_Near_Road2(const RoadDatabase& roads, const AreaRecord& area, float xyFactor, MapPos at) {
    const Nearest near = nearestPoint(roads, area, xyFactor, at);
    if (near.road == 0) return 0;
    const RoadEntry& own = roads.Road[static_cast<size_t>(near.road)];
    const Road_Point& crossing = own.Point(near.point);
    const int other = crossing.Id;
    // A nearest point whose Id is below 2, or which names a road without points, is no crossing of
    // two drawn roads, so its own road is the answer.
    if (other < 2 || !roads.HasPoints(other)) return near.road;

    // Which of the two roads meeting here runs nearest the cursor: the lines through the crossroad and
    // its neighbours on either road decide.
    const MapPos p = posOf(crossing, xyFactor);
    const RoadEntry& otherRoad = roads.Road[static_cast<size_t>(other)];
    // The crossing as seen from the other road; 0 when the other road has no point naming this
    // road.
    const int match = firstPointWithId(otherRoad, near.road);
    struct Neighbour {
        const RoadEntry* road;
        int index;
        int entry;
    };
    // The lines that run from the crossing to the point before it and the point after it, on each
    // of the two roads.
    const Neighbour neighbours[] = {{&own, near.point - 1, near.road},
                                    {&own, near.point + 1, near.road},
                                    {&otherRoad, match - 1, other},
                                    {&otherRoad, match + 1, other}};
    // Stays the nearest point's road when no neighbour gives a usable line.
    int chosen = near.road;
    double best = kFar;
    for (const Neighbour& nb : neighbours) {
        // With match 0, the index match + 1 would be 1, a real point that is not next to the
        // crossing, so the other road is skipped.
        if (nb.road == &otherRoad && match == 0) continue;
        if (nb.index < 1 || nb.index > nb.road->Npts()) continue;
        const MapPos q = posOf(nb.road->Point(nb.index), xyFactor);
        // Ends the whole comparison, so the road chosen up to this neighbour is returned.
        if (q.x == p.x && q.y == p.y) break;  // no line through one point
        const double d = distanceToLine(at, p, q);
        if (d < best) {
            best = d;
            chosen = nb.entry;
        }
    }
    return chosen;
}

std::vector<int> CrossroadPoints(const RoadEntry& road) {
    std::vector<int> points;
    for (int i = 1; i <= road.Npts(); ++i)
        if (road.Point(i).Id >= 2) points.push_back(i);
    return points;
}

int CrossroadLine(const RoadEntry& road, int pt) {
    int line = 0;
    for (int i = 1; i <= road.Npts(); ++i) {
        if (road.Point(i).Id < 2) continue;
        ++line;
        if (i == pt) return line;
    }
    return 0;
}

std::vector<std::string> CrossroadListing(const RoadDatabase& roads, int road, int fromPt, UnitSystem units) {
    const RoadEntry& r = roads.Road[static_cast<size_t>(road)];
    std::vector<std::string> lines = {"< Crossroads for " + r.Name + " >"};
    const float from = fromPt > 0 ? r.Point(fromPt).Dist : 0;
    for (int i : CrossroadPoints(r)) {
        const Road_Point& pt = r.Point(i);
        // The absolute difference gives crossroads before `fromPt` a positive distance too: from
        // Dist 5.0, a crossroad at 3.2 lists 1.80.
        const double dist = fromPt > 0 ? std::fabs(pt.Dist - from) : pt.Dist;
        // An Id that is no valid entry is listed with a blank name.
        const std::string name = roads.ValidEntry(pt.Id) ? roads.Road[static_cast<size_t>(pt.Id)].Name : "";
        lines.push_back(ShownFitted(units, Measure::Distance, dist, "F6.2") +
                        ShownFixed(units, Measure::Height, pt.Elev, "I6") + "  " + PadRight(name, 25));
    }
    return lines;
}

std::optional<CheckpointPick> Find_Near_Checkpoint(const RoadDatabase& roads, int road, MapPos at) {
    const RoadEntry& r = roads.Road[static_cast<size_t>(road)];
    std::optional<CheckpointPick> best;
    double bestDist = kFar;
    // Counted the same way as CrossroadLine, so `line` names the same listing line.
    int line = 0;
    for (int i : CrossroadPoints(r)) {
        ++line;
        const int id = r.Point(i).Id;
        double d = kFar;
        // A crossing road with points counts by its nearest point with an Id above 0. If it has no
        // such point, d stays kFar and the road can never be chosen.
        if (roads.HasPoints(id)) {
            for (const Road_Point& q : roads.Road[static_cast<size_t>(id)].Pts)
                if (q.Id > 0) d = std::min(d, squared(posOf(q, roads.XYFACTOR), at));
        } else {
            d = squared(posOf(r.Point(i), roads.XYFACTOR), at);
        }
        // Strictly nearer only, so ties go to the earlier crossroad. Nothing is returned when no
        // candidate beats kFar.
        if (d < bestDist) {
            bestDist = d;
            best = CheckpointPick{line, i, id};
        }
    }
    return best;
}

std::vector<int16_t> ReverseWorkList(const std::vector<int16_t>& w, const RoadDatabase& roads) {
    const size_t n = w.size();
    if (n < 3) return w;
    // Road entries among the middle entries w[2..n-2] (0-based), with the landmarks after each.
    std::vector<int16_t> firstLandmarks;            // on the start road, before the first road entry
    std::vector<int16_t> roadsRidden;               // r1..rm
    std::vector<std::vector<int16_t>> landmarksOn;  // landmarks after each of r1..rm
    // The first two entries and the last one are not sorted here; they are placed directly in the
    // output. Example: [A, s, x, R1, y, R2, z, e], where R1 and R2 are roads with points, becomes
    // [R2, e, z, R1, y, A, x, s].
    for (size_t j = 2; j + 1 < n; ++j) {
        if (roads.HasPoints(std::abs(w[j]))) {
            roadsRidden.push_back(w[j]);
            landmarksOn.emplace_back();
        } else if (roadsRidden.empty()) {
            firstLandmarks.push_back(w[j]);
        } else {
            landmarksOn.back().push_back(w[j]);
        }
    }
    std::vector<int16_t> out;
    out.reserve(n);
    // The reversed ride starts on the last road ridden, or on the start road when no road entry
    // lies between.
    out.push_back(roadsRidden.empty() ? w[0] : roadsRidden.back());
    out.push_back(w[n - 1]);
    for (size_t k = roadsRidden.size(); k >= 1; --k) {
        const auto& marks = landmarksOn[k - 1];
        out.insert(out.end(), marks.rbegin(), marks.rend());
        // Each road's landmarks are followed by the road ridden before it, and the start road w[0]
        // closes the chain.
        out.push_back(k >= 2 ? roadsRidden[k - 2] : w[0]);
    }
    out.insert(out.end(), firstLandmarks.rbegin(), firstLandmarks.rend());
    out.push_back(w[1]);
    return out;
}

std::string ProposedRouteNumber(const RouteTable& table) {
    long largest = 0;
    for (const Route& route : table.Routes) {
        // Only numbers beginning with "AAA" count, so "AAA" must be exactly the first three
        // characters.
        if (route.Number.compare(0, 3, "AAA") != 0) continue;
        largest = std::max(largest, CInt(Val(route.Number.substr(3, 3))));
    }
    const std::string digits = Digits(largest + 1);
    // Zero-padded to three digits: AAA007 and AAA012 give "AAA013". A fourth digit gets no
    // padding, so 999 leads to "AAA1000".
    return "AAA" + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}
