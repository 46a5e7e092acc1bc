#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/road_model.h"
#include "common/track.h"
#include "common/units.h"

struct RouteTable;
struct Session;

// What a trace gives the window besides the Track itself.
struct TraceResult {
    bool traced = false;             // the whole list was traced
    std::string message;             // why the trace stopped; empty when it did not
    std::vector<std::string> lines;  // T_list: five head lines, then one data line per entry
    std::vector<int> linePoints;     // track point of each line of `lines` (0 for the head lines)
    std::vector<float> lineMiles;    // distance and climbing of each line of `lines` (0 for the head lines)
    std::vector<float> lineClimbs;
    std::string milesText;     // Ffix of the last cumulative distance, "F6.2"
    std::string climbingText;  // Ffix of Track_Climb, "F7.0"
    std::string title;         // the route's 80-character title (stored routes only)
    // One line per one-way road the route rides the wrong way, in the order they are met.
    std::vector<std::string> wrongWay;
};

// One T_list data line: distance "F6.2", climbing "F8.0", road counter "I3", "-", the 25-character name.
std::string TraceListingLine(float cumDist, float climb, int counter, const std::string& name);

// The listing as the rider reads it: the data lines' distance and climbing in `units`, the rest as
// traced. `lines` stay in miles and feet, as cues and a click on a line read them.
std::vector<std::string> ShownListingLines(const TraceResult& trace, UnitSystem units);

// Walks a point list (start road, start crossing, ..., 9999) over the roads into `track`: clears the
// previous trace, appends the road points with cumulative distance (miles) and climbing (feet), and
// leaves Cur_Road, Next_Road and Cur_Pt set. A crossing the roads lack, an entry that is no entry
// number, a list without its 9999 or a trace longer than the Track table stops the trace with a message;
// the points traced so far stay in `track`. `number` is the route number shown in the listing head.
TraceResult TraceRoutePoints(const RoadDatabase& roads, TrackState& track, const std::vector<int16_t>& pts,
                             const std::string& number);

// Traces stored route `routeIndex` (1-based) into `track`, setting its Cur_Route and Title_Text. An
// index outside the table traces nothing.
TraceResult TraceStoredRoute(const RoadDatabase& roads, const RouteTable& routes, TrackState& track,
                             int routeIndex);

// The same for line `listIndex` of the route list (through Route_Order); the header line (0) traces
// nothing.
TraceResult TraceListedRoute(const RoadDatabase& roads, const RouteTable& routes, TrackState& track,
                             int listIndex);

// Stores an edited title for the shown route (padded or cut to 80 characters), marks the routes as
// changed and returns the route's rebuilt list line; nothing (and no change) when no route is shown.
std::optional<std::string> StoreRouteTitle(Session& session, const std::string& text);

// A click on a T_list data line: its distance and climbing columns for the prediction panel, and the
// distance (miles) the plan marks. Head lines (index 0 to 4) give nothing.
struct ListingPick {
    std::string milesText;     // columns 1-6
    std::string climbingText;  // columns 7-14
    double markDist = 0;
};
std::optional<ListingPick> PickListingLine(const std::vector<std::string>& lines, int index);
