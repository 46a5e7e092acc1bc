/*
 * Finds new routes over the road graph and prints them as route export text. route plans a way
 * through a start, any --via points and an end by a chosen preference; loop proposes one to three
 * loops of a given distance and climbing from a start point. Both parse every option and point
 * before loading the data and build a RoadGraph from the loaded roads. Each found point list then
 * goes to PrintFoundRoute, which traces it to get mileage and climbing, writes the text to
 * standard output and a summary to standard error.
 */
#include "tools/rwtool_way.h"

#include <cmath>
#include <iostream>

#include "common/ffix.h"
#include "common/numtext.h"
#include "routes/loop_finder.h"
#include "routes/planned_route.h"
#include "routes/road_graph.h"
#include "routes/route_picking.h"
#include "routes/route_text.h"
#include "routes/tracing.h"
#include "tools/rwtool.h"
#include "tools/rwtool_data.h"
#include "tools/rwtool_units.h"

namespace {

// Only short, flat and quiet are accepted. flat picks least climbing, quiet the quiet preference,
// and short the shortest way.
bool parsePreference(const std::string& name, WayPreference& prefer) {
    if (name != "short" && name != "flat" && name != "quiet") return false;
    prefer = name == "flat"    ? WayPreference::LeastClimbing
             : name == "quiet" ? WayPreference::Quiet
                               : WayPreference::Shortest;
    return true;
}

std::string nameOf(const RoadDatabase& roads, int entry) {
    // Entry numbers may be negative, so the absolute value selects the road.
    return TrimRight(roads.Road[static_cast<size_t>(std::abs(entry))].Name);
}

// A stored figure in the tool's units, trimmed: "12.34 miles" or "19.86 km" with `code` "F7.2".
std::string shownFigure(Measure measure, double stored, const char* code, bool abbrev) {
    const UnitSystem units = ToolUnits();
    return Trim(ShownFixed(units, measure, stored, code)) + " " +
           (abbrev ? UnitAbbrev(units, measure) : UnitWord(units, measure));
}

// A limit of a typed figure in whole shown units: "1000 miles", "1609 km".
std::string shownLimit(Measure measure, double stored, bool abbrev) {
    const UnitSystem units = ToolUnits();
    // Rounded with lround, so a usage message states the limit in whole units.
    return Digits(std::lround(ToShown(units, measure, stored))) + " " +
           (abbrev ? UnitAbbrev(units, measure) : UnitWord(units, measure));
}

// A typed --miles or --feet (km or metres in metric) as the stored value, when it is a number from 0
// to `most` stored units (above 0 for `positive`).
bool typedStored(const std::string& text, Measure measure, double most, bool positive, double& stored) {
    double typed = 0;
    if (!ParseDecimal(text, typed)) return false;
    // The range check is on the stored value, so the limit is the same distance whatever units
    // were typed. A metric 1700 km is refused because it stores as more than 1000.
    stored = StoredFromTool(measure, typed);
    return (positive ? stored > 0 : stored >= 0) && stored <= most;
}

}  // namespace

int PrintFoundRoute(ToolSession& tool, const std::vector<int16_t>& pts, const std::string& number,
                    const std::string& title, const std::string& note) {
    Route route;
    // Fixed widths: the number is padded to 6 characters, the title padded and cut to exactly 80.
    route.Number = PadRight(number, 6);
    route.Title = PadRight(title, 80).substr(0, 80);
    route.Pts = pts;
    // The trace checks the point list and fills tool.session.track, from which mileage and climb
    // are read next.
    const TraceResult trace = TraceRoutePoints(tool.session.roads, tool.session.track, pts, number);
    if (!trace.traced) return Fail("The way found does not trace: " + trace.message);
    // The track point at index Track_Count holds the cumulative distance of the whole route.
    route.Miles = tool.session.track.P[static_cast<size_t>(tool.session.track.Track_Count)].Cum_Dist;
    route.Feet = tool.session.track.Track_Climb;
    std::string text = RouteExportText(route);
    // A CR LF is added only when missing, so routes printed one after another by loop stay on
    // separate lines.
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) text += "\r\n";
    std::cout << text;
    // The summary goes to standard error so standard output holds only route text. The entry count
    // is pts.size() minus 3; for example, 10 points give 7 entries.
    std::cerr << number << ": " << shownFigure(Measure::Distance, route.Miles, "F7.2", false) << ", "
              << shownFigure(Measure::Height, route.Feet, "F7.0", true) << ", " << pts.size() - 3
              << " entries" << note << "\n";
    return 0;
}

int CmdRoute(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    std::string preferText = "short", via;
    WayPreference prefer = WayPreference::Shortest;
    if (TakeOption(args, "--prefer", preferText, bad) && !parsePreference(preferText, prefer))
        return UsageError("route", "--prefer " + Quoted(preferText) + " is not short, flat or quiet");
    std::vector<std::string> texts;
    while (TakeOption(args, "--via", via, bad)) texts.push_back(via);
    texts.insert(texts.begin(), args.at(0));
    texts.push_back(args.at(1));
    std::vector<RoutePoint> points;
    for (const std::string& t : texts) {
        const auto p = ParseRoutePoint(t);
        if (!p) return UsageError("route", Quoted(t) + " is not a point ROAD:ID (a road and an entry on it)");
        points.push_back(*p);
    }
    ToolSession tool;
    if (auto error = LoadDataDirectory(tool, dir, true)) return Fail(*error);
    const RoadDatabase& roads = tool.session.roads;
    const RoadGraph graph(roads);
    WayFinder finder(graph);
    const PlannedRoute found = PlanRoute(roads, graph, finder, points, prefer);
    if (found.pts.empty()) return Fail("No route can be found: " + found.problem);
    const std::string title =
        "Way from " + nameOf(roads, points.front().road) + " to " + nameOf(roads, points.back().id);
    return PrintFoundRoute(tool, found.pts, ProposedRouteNumber(tool.session.routes), title, "");
}

int CmdLoop(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    std::string milesText, feetText = "0", countText = "3";
    if (!TakeOption(args, "--miles", milesText, bad)) return UsageError("loop", "--miles N is needed");
    TakeOption(args, "--feet", feetText, bad);
    TakeOption(args, "--count", countText, bad);
    LoopRequest request;
    long count = 0;
    // Limits in stored units: distance must be above 0 and at most 1000; climbing may be 0 and at
    // most 100000.
    constexpr double kMostMiles = 1000, kMostFeet = 100000;
    if (!typedStored(milesText, Measure::Distance, kMostMiles, true, request.miles))
        return UsageError("loop", "--miles " + Quoted(milesText) + " is not a distance from 0 to " +
                                      shownLimit(Measure::Distance, kMostMiles, false));
    if (!typedStored(feetText, Measure::Height, kMostFeet, false, request.feet))
        return UsageError("loop", "--feet " + Quoted(feetText) + " is not a climbing from 0 to " +
                                      shownLimit(Measure::Height, kMostFeet, true));
    if (!ParseInt(countText, count) || count < 1 || count > 3)
        return UsageError("loop", "--count " + Quoted(countText) + " is not 1, 2 or 3");
    request.count = static_cast<int>(count);
    const auto start = ParseRoutePoint(args.at(0));
    if (!start)
        return UsageError("loop", Quoted(args[0]) + " is not a point ROAD:ID (a road and an entry on it)");
    request.start = *start;
    ToolSession tool;
    if (auto error = LoadDataDirectory(tool, dir, true)) return Fail(*error);
    const RoadDatabase& roads = tool.session.roads;
    const RoadGraph graph(roads);
    const LoopResult found = FindLoops(roads, graph, request);
    if (found.loops.empty()) return Fail("No loop can be proposed: " + found.problem);
    // A copy of the table, so numbers advance for each loop without changing the session's routes.
    RouteTable numbers = tool.session.routes;
    for (const LoopProposal& loop : found.loops) {
        const std::string number = ProposedRouteNumber(numbers);
        const std::string title = "Loop of " + shownFigure(Measure::Distance, loop.miles, "F6.1", false) +
                                  " from " + nameOf(roads, request.start.road) + " and " +
                                  nameOf(roads, request.start.id);
        const std::string note = ", " + Digits(std::lround(loop.reuse * 100)) + " % on roads ridden before";
        // A loop that fails to trace ends the command with its status; loops already printed stay
        // on the output.
        if (const int status = PrintFoundRoute(tool, loop.pts, number, title, note)) return status;
        Route taken;
        taken.Number = PadRight(number, 6);
        // A route holding only the number is added so the next proposed number takes this one into
        // account.
        numbers.Routes.push_back(taken);
    }
    return 0;
}
