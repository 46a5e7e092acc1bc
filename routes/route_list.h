#pragma once
#include <string>
#include <vector>

#include "common/road_model.h"
#include "common/route_model.h"
#include "common/units.h"

enum class RouteFilter { All, IncludeRoad, StartLocation };
enum class RouteSortKey { Mileage, Climbing, Number };

// The choices of the route list that the Show/Modify window keeps between rebuilds.
struct RouteListState {
    int Modify_Flag = 0;  // 1 when entered through "Modify Existing Route"
    RouteFilter filter = RouteFilter::All;
    int Filter_Road = 0;       // road for "Include a Road"; 0 lists nothing
    std::string Filter_Start;  // 3-character start code for "Start Location"; empty lists nothing
    RouteSortKey sort = RouteSortKey::Mileage;
    bool reverse = false;  // "Reverse order"
};

// The lines of Route_list and the route (1-based index) behind each; order[0] = 0 is the header.
struct RouteListing {
    std::vector<std::string> lines;
    std::vector<int> order;
};

// One route's line: number, distance "F6.1", climbing "I6" (miles and feet, or km and metres), a blank,
// the 80-character title.
std::string RouteListLine(const Route& route, UnitSystem units);

// "< List of Routes, total =" with the count as "I4" and " >".
std::string RouteListHeader(int listed);

// Whether route passes the filter (a negative entry names the same road as a positive one).
bool RoutePassesFilter(const Route& route, const RouteListState& state);

// Filters and sorts the table: ascending, or descending with "Reverse order"; equal keys keep their
// table order in both directions. The keys are the stored figures, so the order is the same in either
// units.
RouteListing BuildRouteList(const RouteTable& table, const RouteListState& state, UnitSystem units);

// Builds the list of the Show/Modify option and makes the table's Route_Order follow its lines.
RouteListing ListRoutes(RouteTable& table, const RouteListState& state, UnitSystem units);

// The label above the list.
std::string RouteListLabel(const RouteListState& state);

// F_list contents in the order the list shows them: the header first, then the lines sorted
// alphabetically without regard to letter case.
std::vector<std::string> RoadChoiceLines(const RoadDatabase& roads);
std::vector<std::string> StartLocationLines(const RoadDatabase& roads);

// Takes the filter value from a clicked F_list line (the header, index 0, is not a choice). Returns
// false when the line chooses nothing.
bool ApplyFilterChoice(RouteListState& state, const std::vector<std::string>& fLines, int index);

// The text the type-ahead box will hold after a key: the typed character appended, or for Backspace
// the last character removed.
std::string TypeAheadText(const std::string& current, char typed, bool backspace);

// The first F_list line (from index 0) whose leading characters equal `text` without regard to case,
// and the line to scroll to the top (the one above it); index -1 when nothing matches.
struct TypeAheadMatch {
    int index = -1;
    int topIndex = 0;
};
TypeAheadMatch FindTypeAhead(const std::vector<std::string>& fLines, const std::string& text);
