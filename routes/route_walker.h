#pragma once
#include <functional>
#include <string>

#include "common/road_model.h"
#include "common/track.h"

// Rides a route's entries over the roads into a Track, one leg at a time: tracing a stored route and
// building a new one walk the same way. An entry names the road to meet next (negative: its second
// crossing with the current road). The walk stands on track.Cur_Road at track.Cur_Pt, the junction that
// track.Next_Road names, which is the last track point.
class RouteWalker {
  public:
    // Called with the track index of each point a walk appends.
    using PointCallback = std::function<void(int trackIndex)>;

    RouteWalker(const RoadDatabase& roads, TrackState& track) : roads_(roads), track_(track) {}

    // Empties the track (the climbing is kept until a start succeeds).
    void Clear();
    // Clears the track and stands on `road` at its crossing with `entry`, the first track point;
    // the climbing starts at 0. False when the road has no points, the entry is no entry number or the
    // road lacks that crossing.
    bool Start(int road, int entry);
    // Rides along the current road from the junction to the point of `entry`, appending every road
    // point with the distance (by the roads' survey marks) and climbing so far. Returns the point
    // reached on the current road (1-based); 0 when the road lacks that crossing or the track is full.
    int WalkTo(int entry, const PointCallback& onPoint = {});
    // At the point of `entry` just reached: turns onto it when it is a road with points, else stays on
    // the current road, and appends the junction the next walk starts from. False when that junction
    // is missing or the track is full.
    bool TurnOrStay(int entry);

    // Why the last step failed, as the end of a sentence ("road 12 (Main St) has no crossing with ...").
    const std::string& Problem() const { return problem_; }
    // "12 (Main St)" for an entry, the number alone for a number that is no entry.
    std::string EntryText(int n) const;

  private:
    const RoadEntry& road(int n) const { return roads_.Road[static_cast<size_t>(n)]; }
    bool isEntry(int n) const { return roads_.ValidEntry(n); }
    bool fail(const std::string& why);
    int findPoint(int onRoad, int n, bool second) const;
    bool missingCrossing(int onRoad, int n, bool second);
    int nextPoint();
    bool appendJunction();

    const RoadDatabase& roads_;
    TrackState& track_;
    std::string problem_;
};
