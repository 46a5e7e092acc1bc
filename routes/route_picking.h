#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/road_model.h"
#include "common/route_model.h"
#include "common/units.h"

// What route building finds under the cursor and lists for the rider: the nearest area, the road under
// the cursor, the crossroad nearest to it, the crossroads of a road. Positions are map coordinates with
// Y already multiplied by XYFACTOR, so that distances are measured as the plan shows them.

struct MapPos {
    double x = 0;
    double y = 0;  // map Y × XYFACTOR
};

// The 1-based index of the point nearest to `at` (a later point wins only when strictly nearer); 0
// when there are none. Used with the area centres in plan coordinates.
int NearestOf(const std::vector<MapPos>& points, MapPos at);

// The road of `area` under the cursor: the road of the nearest point of the area's roads, or, at a
// crossroad of two roads with points, the road whose line through the crossroad passes nearest the
// cursor. 0 when the area's roads have no points.
int Find_Near_Road2(const RoadDatabase& roads, const AreaRecord& area, float xyFactor, MapPos at);

// The points of a road that are crossroads, landmarks or reserved surveyed points (Id 2 or more), in
// point order: the lines of the crossroad listing.
std::vector<int> CrossroadPoints(const RoadEntry& road);

// The line (1-based) of the crossroad at point `pt`; 0 when that point is no crossroad.
int CrossroadLine(const RoadEntry& road, int pt);

// The crossroad listing of `road`: "< Crossroads for NAME >", then per crossroad its distance "F6.2"
// (the point's own Dist when `fromPt` is 0, else the distance from point `fromPt`), its elevation "I6",
// two blanks and the 25-character name of its entry; distance and elevation in `units`.
std::vector<std::string> CrossroadListing(const RoadDatabase& roads, int road, int fromPt, UnitSystem units);

// The crossroad of `road` nearest the cursor: a crossing entry with points counts by its nearest
// surveyed point, any other by the crossroad point itself.
struct CheckpointPick {
    int line = 0;   // 1-based line of the crossroad listing
    int point = 0;  // point index on the road
    int entry = 0;  // the crossroad's Id
};
std::optional<CheckpointPick> Find_Near_Checkpoint(const RoadDatabase& roads, int road, MapPos at);

// The working list of a route turned around, ridden from its end back to its start; landmarks stay
// on the roads they lie on, in reverse order, and entries keep their signs. Lists of fewer than three
// entries are returned as they are.
std::vector<int16_t> ReverseWorkList(const std::vector<int16_t>& work, const RoadDatabase& roads);

// The number proposed for a new route: "AAA" and one more than the largest number among the routes
// whose number starts with "AAA" ("AAA001" when there is none).
std::string ProposedRouteNumber(const RouteTable& table);
