#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/road_model.h"
#include "common/route_build_state.h"
#include "common/route_model.h"
#include "common/track.h"

// The route under construction (the Create option, and a stored route loaded by Modify). Every change
// of the working list traces it again over the roads exactly as a stored route is traced, so the turn
// list, the track, distance and climbing always agree with what saving it would store.

// What the window shows of the route under construction, in the units of RouteBuilder::units.
struct BuildLists {
    std::vector<std::string> R_list;  // the route so far
    std::vector<std::string> T_list;  // the crossroads of the current road
    int T_line = 0;                   // the line of the current point in T_list (0: none)
    std::string Label1;               // "You have gone ..."
    float miles = 0;
    bool traced = true;
    std::string message;                // why a choice was refused
    std::vector<std::string> wrongWay;  // one-way roads the traced route rides the wrong way
};

// Plan display codes: every road drawn black (kind 1) or hidden (kind 0), as on the overview.
void ShowAllRoads(RoadDatabase& roads);
// The chosen area: roads with points grey, the area's roads black.
void ShowArea(RoadDatabase& roads, const AreaRecord& area);

// "<count> roads in <name> area." as the overview shows it while the cursor moves (count as plain
// number text with its leading blank), and as Label1 gives it once chosen (count "I3").
std::string AreaHoverText(const AreaRecord& area);
std::string AreaChosenText(const AreaRecord& area);

// Starts the working list on `road` (which has points): displays for the start road, the route list
// "Start on NAME" and the start road's crossroads with their own distances.
BuildLists StartOnRoad(RoadDatabase& roads, TrackState& track, RouteBuilder& builder, int road);

// The crossroad on line `line` of the current crossroad listing is chosen: appended to the working list
// (negative when an earlier point of the road has the same Id) and the route traced again. Nothing
// happens for the header line, or for the landmark the route already stands at. A choice that would
// pass 320 entries or 3000 track points, or ride a one-way road the wrong way, is refused with a
// message and the route stays as it was.
enum class ChoiceOutcome { Ignored, Added, Refused };
struct Choice {
    ChoiceOutcome outcome = ChoiceOutcome::Ignored;
    BuildLists lists;
};
Choice ChooseCrossroad(RoadDatabase& roads, TrackState& track, RouteBuilder& builder, int line);

// Several entries added as one step (a way found along the roads), once the start crossroad is chosen:
// traced, and refused with a message (the route as it was) when the trace stops or the route would pass
// 320 entries. Undo takes the whole step back.
Choice AddLeg(RoadDatabase& roads, TrackState& track, RouteBuilder& builder, const std::vector<int16_t>& leg);

// Traces the working list again (after Modify, Undo or Reverse): route list with the "Start at" head,
// crossroads of the current road with their own distances.
BuildLists RebuildRoute(RoadDatabase& roads, TrackState& track, RouteBuilder& builder);

// The lists of the route as it stands, made again (the rider chose other units): traced again, with
// the head lines and the crossroad distances as they were.
BuildLists RelistRoute(RoadDatabase& roads, TrackState& track, RouteBuilder& builder);

// Undo at the crossroad step: the last entry, or the last step of several, is taken back (at least the start
// road and start crossroad stay) and the route traced again.
BuildLists UndoLastCrossroad(RoadDatabase& roads, TrackState& track, RouteBuilder& builder);

// Reverse: the route turned around and traced again.
BuildLists ReverseRoute(RoadDatabase& roads, TrackState& track, RouteBuilder& builder);

// Loads stored route `index` (1-based) into the builder and traces it.
BuildLists LoadRouteForModify(RoadDatabase& roads, TrackState& track, RouteBuilder& builder,
                              const RouteTable& table, int index);

// "This route is <miles F5.1> miles, <climb F7.0> ft" when End is pressed ("... km, ... m" in metric).
std::string EndOfRouteText(const TrackState& track, UnitSystem units);

// Saving the built route as a new one. A number already used, or holding control characters, is
// refused with a message and the route under construction is kept; so is a full table.
struct SaveOutcome {
    bool saved = false;
    int routeIndex = 0;   // the new route (1-based)
    std::string message;  // why it was not saved
};
SaveOutcome SaveBuiltRoute(RouteTable& table, const RouteBuilder& builder, const TrackState& track,
                           const std::string& number, const std::string& title);
