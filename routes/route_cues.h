#pragma once
#include <string>
#include <vector>

#include "common/track.h"

struct TraceResult;

// The turn-by-turn cues of a traced route for bike computers: one at the start, one at each road
// change and landmark of the turn listing, one at the finish.

enum class CueKind { Start, RoadChange, Landmark, Finish };
enum class CueTurn { None, Left, Right, Straight };

struct RouteCue {
    CueKind kind = CueKind::Start;
    CueTurn turn = CueTurn::None;  // road changes only, from the change of bearing at the junction
    int point = 1;                 // track point (1-based)
    std::string name;              // the road or place, trimmed, as the listing names it
    std::string text;              // the cue as a rider reads it: "Left onto OAK HILL RD"
    double miles = 0;              // from the start
    double climbFeet = 0;          // climbing so far
};

// The cues of `trace`, a trace of `track` that went through. A trace that stopped gives none.
std::vector<RouteCue> RouteCues(const TrackState& track, const TraceResult& trace);

// Degrees the route turns at track point k: positive to the right, in (-180, 180]. The headings are
// taken over about 40 m on either side, so a kink of the drawn road right at the junction does not
// decide the turn.
double BearingChange(const TrackState& track, int k);

// Metres east and north from track point a to track point b.
struct LocalOffset {
    double east = 0;
    double north = 0;
};
LocalOffset OffsetMetres(const TrackPoint& a, const TrackPoint& b);
