/*
 * Gives the views bounded access to the track and road tables: a point count capped to the table,
 * the road point behind a track point, named places, and plan and profile extents. Both extents
 * functions walk track points 1 through TrackPointCount, so slot 0 of the point table is never
 * read. A Track_Npts larger than the table is cut to the table's last slot.
 */
#include "views/track_extents.h"

#include <algorithm>

int TrackPointCount(const TrackState& track) {
    // Slot 0 is unused, so the upper bound is size minus one. With 5 slots and Track_Npts 9 the
    // count is 4, and a negative Track_Npts gives 0.
    return std::clamp(track.Track_Npts, 0, static_cast<int>(track.P.size()) - 1);
}

const Road_Point* RoadPointBehind(const RoadDatabase& roads, const TrackPoint& p) {
    if (!roads.ValidEntry(p.Road)) return nullptr;
    const RoadEntry& road = roads.Road[static_cast<size_t>(p.Road)];
    // Road point numbers run from 1 to Npts. Any other number gives nothing instead of reading
    // past the road's points.
    if (p.Pt < 1 || p.Pt > road.Npts()) return nullptr;
    return &road.Point(p.Pt);
}

bool IsNamedPlace(const RoadDatabase& roads, int id) {
    // Ids 0 and 1 are never named places, whatever their kind.
    return id > 1 && roads.ValidEntry(id) && roads.Road[static_cast<size_t>(id)].Kind == 0;
}

Extents TrackPlanExtents(const TrackState& track) {
    // The minima start above and the maxima below the coordinates, so an empty track leaves Xmin
    // greater than Xmax.
    Extents e{1000, 1000, -1000, -1000};
    const int n = TrackPointCount(track);
    for (int k = 1; k <= n; ++k) {
        const TrackPoint& p = track.P[static_cast<size_t>(k)];
        e.Xmin = std::min(e.Xmin, p.X);
        e.Xmax = std::max(e.Xmax, p.X);
        e.Ymin = std::min(e.Ymin, p.Y);
        e.Ymax = std::max(e.Ymax, p.Y);
    }
    return e;
}

void AddRoadExtents(const RoadDatabase& roads, int road, Extents& e) {
    if (!roads.ValidEntry(road)) return;
    for (const Road_Point& p : roads.Road[static_cast<size_t>(road)].Pts) {
        e.Xmin = std::min(e.Xmin, p.X);
        e.Xmax = std::max(e.Xmax, p.X);
        e.Ymin = std::min(e.Ymin, p.Y);
        e.Ymax = std::max(e.Ymax, p.Y);
    }
}

ProfileExtents TrackProfileExtents(const TrackState& track, float elevTop) {
    // The distance minimum starts at 1000 and the elevation minimum at 10000. Points without a
    // positive elevation neither move them nor set any.
    ProfileExtents out{{1000, 10000, -1000, elevTop}, false};
    const int n = TrackPointCount(track);
    for (int k = 1; k <= n; ++k) {
        const TrackPoint& p = track.P[static_cast<size_t>(k)];
        if (!(p.Elev > 0)) continue;
        out.any = true;
        out.e.Xmin = std::min(out.e.Xmin, p.Cum_Dist);
        out.e.Xmax = std::max(out.e.Xmax, p.Cum_Dist);
        out.e.Ymin = std::min(out.e.Ymin, p.Elev);
        out.e.Ymax = std::max(out.e.Ymax, p.Elev);
    }
    return out;
}
