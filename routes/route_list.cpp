/*
 * Builds the route selection listing and the filter pick lists behind it. BuildRouteList keeps the
 * table indexes that pass the current filter and sorts them by the chosen key. It pairs each
 * display line with its table index in a parallel order vector whose first entry, 0, stands for
 * the header, and ListRoutes stores that order in the table. RoadChoiceLines and
 * StartLocationLines write fixed columns that ApplyFilterChoice reads back, so their layouts must
 * stay in step.
 */
#include "routes/route_list.h"

#include <algorithm>
#include <cstdlib>

#include "common/ffix.h"
#include "common/numtext.h"

std::string RouteListLine(const Route& route, UnitSystem units) {
    return PadRight(route.Number, 6) + ShownFixed(units, Measure::Distance, route.Miles, "F6.1") +
           ShownFixed(units, Measure::Height, route.Feet, "I6") + " " + PadRight(route.Title, 80);
}

std::string RouteListHeader(int listed) {
    return "< List of Routes, total =" + Ffix(listed, "I4") + " >";
}

bool RoutePassesFilter(const Route& route, const RouteListState& state) {
    switch (state.filter) {
        case RouteFilter::All:
            return true;
        case RouteFilter::IncludeRoad:
            if (state.Filter_Road == 0) return false;
            // Route entries may be negative for a repeated point of a road, so absolute values are
            // compared; a Filter_Road of 0 matches no route.
            return std::any_of(route.Pts.begin(), route.Pts.end(),
                               [&](int16_t e) { return std::abs(e) == state.Filter_Road; });
        case RouteFilter::StartLocation:
            if (state.Filter_Start.empty()) return false;
            // Only the first three characters of the route number are compared, the width of a
            // start location code that ApplyFilterChoice copies into Filter_Start.
            return route.Number.compare(0, 3, state.Filter_Start) == 0;
    }
    return false;
}

namespace {

// -1, 0 or 1 as route a's key is below, equal to or above route b's.
int compareKeys(const Route& a, const Route& b, RouteSortKey key) {
    switch (key) {
        case RouteSortKey::Mileage:
            return (a.Miles > b.Miles) - (a.Miles < b.Miles);
        case RouteSortKey::Climbing:
            return (a.Feet > b.Feet) - (a.Feet < b.Feet);
        case RouteSortKey::Number: {
            const int c = a.Number.compare(b.Number);
            return (c > 0) - (c < 0);
        }
    }
    return 0;
}

}  // namespace

RouteListing BuildRouteList(const RouteTable& table, const RouteListState& state, UnitSystem units) {
    std::vector<int> listed;
    for (int i = 1; i <= table.Route_Count(); ++i)
        if (RoutePassesFilter(table.At(i), state)) listed.push_back(i);
    // Reversing only flips the sign of the comparison, so the stable sort keeps equal keys in
    // table order either way: routes 2 and 5, both 30.0 miles, list as 2 then 5 in both
    // directions.
    const int direction = state.reverse ? -1 : 1;
    std::stable_sort(listed.begin(), listed.end(), [&](int a, int b) {
        return direction * compareKeys(table.At(a), table.At(b), state.sort) < 0;
    });

    RouteListing listing;
    listing.lines.reserve(listed.size() + 1);
    listing.order.reserve(listed.size() + 1);
    listing.lines.push_back(RouteListHeader(static_cast<int>(listed.size())));
    // Index 0 pairs with the header line, so order[i] is the table index of lines[i] for each
    // listed line.
    listing.order.push_back(0);
    for (int index : listed) {
        listing.lines.push_back(RouteListLine(table.At(index), units));
        listing.order.push_back(index);
    }
    return listing;
}

RouteListing ListRoutes(RouteTable& table, const RouteListState& state, UnitSystem units) {
    RouteListing listing = BuildRouteList(table, state, units);
    // Stored in the table so that a line chosen later leads back to its route.
    table.Route_Order = listing.order;
    return listing;
}

std::string RouteListLabel(const RouteListState& state) {
    return state.Modify_Flag == 1 ? "Select a Route to Modify - " : "Select a Route to Show - ";
}

namespace {

std::vector<std::string> sortedBelowHeader(std::string header, std::vector<std::string> lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::string& a, const std::string& b) { return Upper(a) < Upper(b); });
    lines.insert(lines.begin(), std::move(header));
    return lines;
}

}  // namespace

std::vector<std::string> RoadChoiceLines(const RoadDatabase& roads) {
    std::vector<std::string> lines;
    for (int n : roads.Road_List) {
        if (!roads.ValidEntry(n) || roads.Road[static_cast<size_t>(n)].Kind != 1) continue;
        // The road number fills the last four characters in I4, which is where ApplyFilterChoice
        // reads it.
        lines.push_back(PadRight(roads.Road[static_cast<size_t>(n)].Name, 25) + "  " + Ffix(n, "I4"));
    }
    return sortedBelowHeader("< Available Roads >", std::move(lines));
}

std::vector<std::string> StartLocationLines(const RoadDatabase& roads) {
    std::vector<std::string> lines;
    for (const auto& start : roads.Start_Location)
        lines.push_back(PadRight(start.Code, 3) + "  " + start.Name);
    return sortedBelowHeader("< Start Locations >", std::move(lines));
}

bool ApplyFilterChoice(RouteListState& state, const std::vector<std::string>& fLines, int index) {
    // Index 0 is the header line and is refused, as is any index past the list; under the All
    // filter no choice applies, so false is returned.
    if (index <= 0 || index >= static_cast<int>(fLines.size())) return false;
    const std::string& line = fLines[static_cast<size_t>(index)];
    if (state.filter == RouteFilter::IncludeRoad) {
        const size_t from = line.size() > 4 ? line.size() - 4 : 0;
        state.Filter_Road = static_cast<int>(Val(line.substr(from)));
        return true;
    }
    if (state.filter == RouteFilter::StartLocation) {
        state.Filter_Start = line.substr(0, 3);
        return true;
    }
    return false;
}

std::string TypeAheadText(const std::string& current, char typed, bool backspace) {
    if (backspace) return current.empty() ? current : current.substr(0, current.size() - 1);
    return current + typed;
}

TypeAheadMatch FindTypeAhead(const std::vector<std::string>& fLines, const std::string& text) {
    const std::string wanted = Upper(text);
    for (size_t i = 0; i < fLines.size(); ++i) {
        if (Upper(fLines[i].substr(0, wanted.size())) != wanted) continue;
        TypeAheadMatch match;
        match.index = static_cast<int>(i);
        match.topIndex = i == 0 ? 0 : static_cast<int>(i) - 1;
        return match;
    }
    return {};
}
