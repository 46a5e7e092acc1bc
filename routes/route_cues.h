#pragma once
#include <string>
#include <vector>

#include "common/track.h"

struct TraceResult;

struct RoadDatabase;

// The turn-by-turn cues of a traced route for bike computers: one at the start, one at each turn of the
// turn listing, one at each landmark the route lists or passes, one at the finish.

enum class CueKind { Start, RoadChange, Landmark, Finish };
enum class CueTurn { None, Left, Right, Straight, SlightLeft, SlightRight, UTurn };

struct RouteCue {
    CueKind kind = CueKind::Start;
    CueTurn turn = CueTurn::None;  // road changes, from the change of bearing at the junction; UTurn
                                   // also at a listed landmark where the route turns back
    int point = 1;                 // track point (1-based)
    std::string name;              // the road or place, trimmed, as the listing names it
    std::string turnsAt;           // a turnaround's U-turn: the road joined and left at once, where the
                                   // rider turns back (the cue names it, not the road he is already on)
    std::string text;              // the cue as a rider reads it: "Left onto OAK HILL RD"
    double miles = 0;              // from the start
    double climbFeet = 0;          // climbing so far
};

// The cues of `trace`, a trace of `track` over `roads` that went through. A trace that stopped gives
// none. Road changes at one place (a road joined and left where it was joined: a turnaround) give one
// cue, for the road the rider leaves on; where that turns the rider back it reads "U-turn at" the road
// joined, as a listed landmark where the route turns back reads "U-turn at" the landmark.
std::vector<RouteCue> RouteCues(const TrackState& track, const RoadDatabase& roads, const TraceResult& trace);

// The direction of a change of bearing (degrees, positive to the right): straight within 20 degrees,
// slight up to 60, a U-turn beyond 150; a change that cannot be measured (NaN) is straight.
CueTurn TurnOf(double change);

// The direction the route takes at track point k (BearingChange).
CueTurn TurnAt(const TrackState& track, int k);

// "Left", "Slight left", "U-turn", ... as a cue says it.
const char* TurnWords(CueTurn turn);

// The listing file's letter for a turn: L, R, U or S (slight turns take their side's letter).
char TurnLetter(CueTurn turn);

// Whether two track points lie within a metre of each other: a junction repeats the point it leaves.
bool SamePlace(const TrackPoint& a, const TrackPoint& b);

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
