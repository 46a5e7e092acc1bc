#pragma once
#include "common/road_model.h"
#include "common/track.h"
#include "views/scaling.h"

// Number of track points the views may read: Track_Npts, never more than the table holds.
int TrackPointCount(const TrackState& track);

// The road point a track point was taken from, or nothing when the track names no such point.
const Road_Point* RoadPointBehind(const RoadDatabase& roads, const TrackPoint& p);

// True when entry `id` is a named place (a crossing or landmark of kind 0) the plan marks.
bool IsNamedPlace(const RoadDatabase& roads, int id);

// Map extents of the track's points (from 1000 / -1000 as the plan starts them).
Extents TrackPlanExtents(const TrackState& track);

// Adds the points of road `road` to plan extents.
void AddRoadExtents(const RoadDatabase& roads, int road, Extents& e);

// Distance and elevation extents over the points that carry an elevation; `elevTop` is where the
// elevation maximum starts (the Big profile starts it higher). `any` tells whether there was one.
struct ProfileExtents {
    Extents e;
    bool any = false;
};
ProfileExtents TrackProfileExtents(const TrackState& track, float elevTop);
