/*
 * Drives interactive route building. The work list Work_Pts starts with the start road and grows
 * by single crossroad entries or whole legs. After each change the whole list, closed with
 * kRouteEnd, is traced again into TrackState. A successful trace rebuilds the route list, the
 * distance label, the current road's crossroad listing and every entry's Display. A failed one
 * removes what was just added and retraces the shorter list, so the track matches it again. Legs
 * records ranges of entries added together so undo removes them as one, and saving appends the
 * work list to the route table after its checks.
 */
#include "routes/route_builder.h"

#include <algorithm>
#include <cstdlib>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/utf8_text.h"
#include "routes/one_way_legs.h"
#include "routes/route_picking.h"
#include "routes/route_text.h"
#include "routes/routes_file.h"
#include "routes/tracing.h"

namespace {

RoadEntry& entry(RoadDatabase& roads, int n) {
    return roads.Road[static_cast<size_t>(n)];
}

// Landmarks and named places (kind 0) are drawn black, roads grey.
int16_t displayFor(const RoadEntry& e) {
    return e.Kind == 0 ? 3 : 1;
}

void hideAll(RoadDatabase& roads) {
    // Only entries that ValidEntry accepts are touched; anything else in Road_List keeps its
    // Display.
    for (int n : roads.Road_List)
        if (roads.ValidEntry(n)) entry(roads, n).Display = 0;
}

// The start road black, its crossroads shown; then every entry whose data point the route passes.
void applyDisplays(RoadDatabase& roads, const RouteBuilder& builder, const TrackState& track) {
    hideAll(roads);
    // An empty work list leaves every entry hidden.
    if (builder.Work_Pts.empty()) return;
    const int start = builder.Work_Pts[0];
    // Every entry named by a point on the start road (Id above 0) is shown, so the first crossroad
    // can be seen on the map.
    for (const Road_Point& p : entry(roads, start).Pts)
        if (p.Id > 0 && roads.ValidEntry(p.Id)) entry(roads, p.Id).Display = displayFor(entry(roads, p.Id));
    // Set after the loop, so the start road ends at 3 even when one of its own points names it.
    entry(roads, start).Display = 3;
    for (int k = 1; k <= track.Track_Npts; ++k) {
        const TrackPoint& tp = track.P[static_cast<size_t>(k)];
        // Track points on a road without points, or with a point number outside 1..Npts, are
        // skipped rather than indexed.
        if (!roads.HasPoints(tp.Road) || tp.Pt < 1 || tp.Pt > entry(roads, tp.Road).Npts()) continue;
        const int id = entry(roads, tp.Road).Point(tp.Pt).Id;
        if (id > 0 && roads.ValidEntry(id)) entry(roads, id).Display = displayFor(entry(roads, id));
    }
    // Once the route is past its first crossroad, the current road is set to 1. This can override
    // a 3 given to it above.
    if (builder.Work_Count() > 2 && roads.HasPoints(track.Cur_Road)) entry(roads, track.Cur_Road).Display = 1;
}

std::string goneText(float miles, float climb, UnitSystem units) {
    return "You have gone " + ShownFitted(units, Measure::Distance, miles, "F6.2") + " " +
           UnitWord(units, Measure::Distance) + ", " + ShownFixed(units, Measure::Height, climb, "F7.0") +
           " " + UnitAbbrev(units, Measure::Height);
}

// The route list from a trace: its lines without the "Route number" head, in the head style in use.
std::vector<std::string> routeListFrom(const TraceResult& trace, BuildListHead head, UnitSystem units,
                                       const std::string& startName) {
    const std::vector<std::string> shown = ShownListingLines(trace, units);
    // Drops the first listing line, the "Route number" head, when there is one; an empty listing
    // stays empty.
    std::vector<std::string> lines(shown.begin() + (shown.empty() ? 0 : 1), shown.end());
    // The Creation head rewrites the first and fourth lines only when at least four lines exist;
    // shorter listings keep the trace's wording.
    if (head == BuildListHead::Creation && lines.size() >= 4) {
        lines[0] = "Start on " + startName;
        lines[3] = " Dist   Climb   Road #-Name    ";
    }
    return lines;
}

BuildLists listsAfterTrace(RoadDatabase& roads, TrackState& track, RouteBuilder& builder,
                           const TraceResult& trace, bool fromCurrentPoint) {
    BuildLists lists;
    const int start = builder.Work_Pts[0];
    lists.R_list = routeListFrom(trace, builder.head, builder.units, entry(roads, start).Name);
    // Miles come from the cumulative distance of the track point at Track_Count.
    lists.miles = track.P[static_cast<size_t>(track.Track_Count)].Cum_Dist;
    lists.Label1 = goneText(lists.miles, track.Track_Climb, builder.units);
    // Remembered so that RelistRoute lists crossroads from the same place as the last trace did.
    builder.crossroadsFromPoint = fromCurrentPoint;
    lists.T_list =
        CrossroadListing(roads, track.Cur_Road, fromCurrentPoint ? track.Cur_Pt : 0, builder.units);
    lists.T_line = CrossroadLine(entry(roads, track.Cur_Road), track.Cur_Pt);
    lists.wrongWay = trace.wrongWay;
    applyDisplays(roads, builder, track);
    return lists;
}

TraceResult traceWork(const RoadDatabase& roads, TrackState& track, const RouteBuilder& builder) {
    // A copy: the work list itself never holds kRouteEnd, which is appended only for the trace.
    std::vector<int16_t> pts = builder.Work_Pts;
    pts.push_back(kRouteEnd);
    return TraceRoutePoints(roads, track, pts, "");
}

// The road the next crossroad is chosen on, and the point the route stands at (0 before the start).
int currentRoad(const RouteBuilder& builder, const TrackState& track) {
    // Before any crossroad is chosen the route is on its start road; after that it is on the
    // tracer's current road.
    return builder.Work_Count() >= 2 ? track.Cur_Road : builder.Work_Pts[0];
}

std::string reasonOf(const TraceResult& trace) {
    // Keeps the text after the first ": ", which is the trace's reason without its prefix. A
    // message without that separator is kept whole.
    const size_t colon = trace.message.find(": ");
    return colon == std::string::npos ? trace.message : trace.message.substr(colon + 2);
}

}  // namespace

void ShowAllRoads(RoadDatabase& roads) {
    for (int n : roads.Road_List)
        if (roads.ValidEntry(n)) entry(roads, n).Display = entry(roads, n).Kind == 1 ? 3 : 0;
}

void ShowArea(RoadDatabase& roads, const AreaRecord& area) {
    // Every road with points is set to 1 first, so the area's own entries, set to 3 afterwards,
    // stand out.
    for (int n : roads.Road_List)
        if (roads.HasPoints(n)) entry(roads, n).Display = 1;
    for (int n : area.Roads)
        if (roads.ValidEntry(n)) entry(roads, n).Display = 3;
}

std::string AreaHoverText(const AreaRecord& area) {
    return Str(static_cast<double>(area.Roads.size())) + " roads in " + TrimRight(area.Name) + " area.";
}

std::string AreaChosenText(const AreaRecord& area) {
    // Unlike the hover text, the count here is padded to a three-wide field by Ffix "I3".
    return Ffix(static_cast<double>(area.Roads.size()), "I3") + " roads in " + TrimRight(area.Name) +
           " area.";
}

BuildLists StartOnRoad(RoadDatabase& roads, TrackState& track, RouteBuilder& builder, int road) {
    // Starting clears the track, legs and highlights. Cur_Pt 0 marks standing before the road's
    // first point.
    track.Clear();
    builder.Work_Pts = {static_cast<int16_t>(road)};
    builder.Legs.clear();
    builder.head = BuildListHead::Creation;
    builder.Highlight_Line = builder.Highlight_Road = builder.Highlight_Pt = 0;
    track.Cur_Road = road;
    track.Cur_Pt = 0;
    BuildLists lists;
    lists.R_list = {"Start on " + entry(roads, road).Name};
    lists.T_list = CrossroadListing(roads, road, 0, builder.units);
    applyDisplays(roads, builder, track);
    return lists;
}

Choice ChooseCrossroad(RoadDatabase& roads, TrackState& track, RouteBuilder& builder, int line) {
    Choice choice;
    // Lines count from 1 into the road's crossroad list. An empty work list or an out-of-range
    // line returns the default Choice unchanged.
    if (builder.Work_Pts.empty() || line < 1) return choice;
    const int road = currentRoad(builder, track);
    const std::vector<int> crossroads = CrossroadPoints(entry(roads, road));
    if (line > static_cast<int>(crossroads.size())) return choice;
    const int i = crossroads[static_cast<size_t>(line - 1)];
    const int n = entry(roads, road).Point(i).Id;
    // Choosing the point the route already stands on is ignored, unless that point's Id is a road
    // with points, which means turning onto it.
    if (builder.Work_Count() >= 2 && i == track.Cur_Pt && !roads.HasPoints(n)) return choice;
    if (builder.Work_Count() >= 2) {
        // The one-way check needs a current point, so the first crossroad chosen from the start
        // skips it.
        if (auto why = OneWayRefusal(roads, road, track.Cur_Pt, i)) {
            choice.outcome = ChoiceOutcome::Refused;
            choice.lists.message = *why;
            return choice;
        }
    }
    // Checked before adding, so the work list never grows past kMaxWorkEntries.
    if (builder.Work_Count() >= kMaxWorkEntries) {
        choice.outcome = ChoiceOutcome::Refused;
        choice.lists.message = "A route holds at most " + Digits(kMaxRouteEntries) +
                               " entries. End and save it, then build the rest as another route.";
        return choice;
    }
    // Where the same road is met again further on, the entry names the second crossing.
    bool earlier = false;
    // If the road has a point with this Id before point i, this is the second meeting and is
    // stored negative. For example, on a road meeting road 7 at points 4 and 9, choosing point 9
    // stores -7.
    for (int k = 1; k < i; ++k) earlier = earlier || entry(roads, road).Point(k).Id == n;
    builder.Work_Pts.push_back(static_cast<int16_t>(earlier ? -n : n));

    // The whole list is traced again, so TrackState is rebuilt from the start road each time.
    const TraceResult trace = traceWork(roads, track, builder);
    if (!trace.traced) {
        // On failure the entry is removed and the shorter list traced again to restore the track.
        // Lists are rebuilt only when at least one crossroad remains.
        builder.Work_Pts.pop_back();
        const TraceResult back = traceWork(roads, track, builder);
        choice.outcome = ChoiceOutcome::Refused;
        if (builder.Work_Count() >= 2) choice.lists = listsAfterTrace(roads, track, builder, back, true);
        choice.lists.message = "This crossroad cannot be added: " + reasonOf(trace);
        return choice;
    }
    choice.outcome = ChoiceOutcome::Added;
    choice.lists = listsAfterTrace(roads, track, builder, trace, true);
    return choice;
}

Choice AddLeg(RoadDatabase& roads, TrackState& track, RouteBuilder& builder,
              const std::vector<int16_t>& leg) {
    Choice choice;
    if (builder.Work_Count() < 2 || leg.empty()) return choice;
    choice.outcome = ChoiceOutcome::Refused;
    // The whole leg must fit, or none of it is added.
    if (builder.Work_Count() + static_cast<int>(leg.size()) > kMaxWorkEntries) {
        choice.lists.message = "A route holds at most " + Digits(kMaxRouteEntries) +
                               " entries. End and save it, then build the rest as another route.";
        return choice;
    }
    // The old length, kept both to cut the list back on failure and as the start of the leg's
    // range.
    const int from = builder.Work_Count();
    builder.Work_Pts.insert(builder.Work_Pts.end(), leg.begin(), leg.end());
    const TraceResult trace = traceWork(roads, track, builder);
    if (!trace.traced) {
        builder.Work_Pts.resize(static_cast<size_t>(from));
        const TraceResult back = traceWork(roads, track, builder);
        choice.lists = listsAfterTrace(roads, track, builder, back, true);
        choice.lists.message = "This way cannot be added: " + reasonOf(trace);
        return choice;
    }
    // The range is stored as entry counts before and after, so undo can cut the list back to from.
    builder.Legs.push_back({from, builder.Work_Count()});
    choice.outcome = ChoiceOutcome::Added;
    choice.lists = listsAfterTrace(roads, track, builder, trace, true);
    return choice;
}

BuildLists RebuildRoute(RoadDatabase& roads, TrackState& track, RouteBuilder& builder) {
    builder.head = BuildListHead::Rebuilt;
    builder.Highlight_Line = builder.Highlight_Road = builder.Highlight_Pt = 0;
    // With only the start road there is nothing to trace. The track is cleared and the start
    // road's crossroads are listed from its beginning.
    if (builder.Work_Count() < 2) {
        track.Clear();
        BuildLists lists;
        if (!builder.Work_Pts.empty()) {
            const int start = builder.Work_Pts[0];
            track.Cur_Road = start;
            track.Cur_Pt = 0;
            lists.R_list = {"Start at " + entry(roads, start).Name};
            lists.T_list = CrossroadListing(roads, start, 0, builder.units);
            applyDisplays(roads, builder, track);
        }
        return lists;
    }
    const TraceResult trace = traceWork(roads, track, builder);
    // After a rebuild, crossroads are listed from the road's start, not from the current point as
    // after a choice.
    BuildLists lists = listsAfterTrace(roads, track, builder, trace, false);
    lists.traced = trace.traced;
    if (!trace.traced) lists.message = trace.message;
    return lists;
}

BuildLists RelistRoute(RoadDatabase& roads, TrackState& track, RouteBuilder& builder) {
    if (builder.Work_Pts.empty()) return {};
    // RebuildRoute switches the head to Rebuilt, so the old head is restored afterwards and the
    // Creation wording "Start on" is put back.
    const BuildListHead head = builder.head;
    if (builder.Work_Count() < 2) {
        BuildLists lists = RebuildRoute(roads, track, builder);
        builder.head = head;
        if (head == BuildListHead::Creation)
            lists.R_list = {"Start on " + entry(roads, builder.Work_Pts[0]).Name};
        return lists;
    }
    const TraceResult trace = traceWork(roads, track, builder);
    BuildLists lists = listsAfterTrace(roads, track, builder, trace, builder.crossroadsFromPoint);
    lists.traced = trace.traced;
    if (!trace.traced) lists.message = trace.message;
    return lists;
}

BuildLists UndoLastCrossroad(RoadDatabase& roads, TrackState& track, RouteBuilder& builder) {
    while (!builder.Legs.empty() && builder.Legs.back().to > builder.Work_Count()) builder.Legs.pop_back();
    // When the list ends exactly where the last leg ended, the whole leg goes, but never below two
    // entries. Otherwise one entry is removed only while more than two remain.
    if (!builder.Legs.empty() && builder.Legs.back().to == builder.Work_Count()) {
        builder.Work_Pts.resize(static_cast<size_t>(std::max(2, builder.Legs.back().from)));
        builder.Legs.pop_back();
    } else if (builder.Work_Count() > 2) {
        builder.Work_Pts.pop_back();
    }
    return RebuildRoute(roads, track, builder);
}

BuildLists ReverseRoute(RoadDatabase& roads, TrackState& track, RouteBuilder& builder) {
    // The reversed list no longer matches the recorded leg ranges, so they are cleared.
    builder.Work_Pts = ReverseWorkList(builder.Work_Pts, roads);
    builder.Legs.clear();
    return RebuildRoute(roads, track, builder);
}

BuildLists LoadRouteForModify(RoadDatabase& roads, TrackState& track, RouteBuilder& builder,
                              const RouteTable& table, int index) {
    const std::vector<int16_t>& pts = table.At(index).Pts;
    builder.Work_Pts.assign(pts.begin(), pts.end());
    builder.Legs.clear();
    // A stored route ends with kRouteEnd, which the work list must not hold.
    if (!builder.Work_Pts.empty() && builder.Work_Pts.back() == kRouteEnd) builder.Work_Pts.pop_back();
    return RebuildRoute(roads, track, builder);
}

std::string EndOfRouteText(const TrackState& track, UnitSystem units) {
    return "This route is " +
           ShownFitted(units, Measure::Distance, track.P[static_cast<size_t>(track.Track_Count)].Cum_Dist,
                       "F5.1") +
           " " + UnitWord(units, Measure::Distance) + ", " +
           ShownFixed(units, Measure::Height, track.Track_Climb, "F7.0") + " " +
           UnitAbbrev(units, Measure::Height);
}

SaveOutcome SaveBuiltRoute(RouteTable& table, const RouteBuilder& builder, const TrackState& track,
                           const std::string& number, const std::string& title) {
    SaveOutcome out;
    // Refusals come in order: table full, control character in the number, number already used,
    // then RouteWriteProblem. The first one found is reported and nothing is added.
    if (table.Route_Count() >= kMaxRoutes) {
        out.message = TooManyRoutesText();
        return out;
    }
    if (HasControlCharacter(number)) {
        out.message = ControlCharacterNumberText();
        return out;
    }
    Route route;
    // Compared in its padded six-character form, the same form this function stores.
    route.Number = PadRight(number, 6);
    for (const Route& stored : table.Routes) {
        if (stored.Number != route.Number) continue;
        out.message = "<" + number + "> is already used. Use another number.";
        return out;
    }
    route.Title = PadRightUtf8(title, 80);
    route.Pts = builder.Work_Pts;
    route.Pts.push_back(kRouteEnd);
    // Miles and feet come from the track left by the most recent trace of the work list.
    route.Miles = track.P[static_cast<size_t>(track.Track_Npts)].Cum_Dist;
    route.Feet = track.Track_Climb;
    if (auto what = RouteWriteProblem(route)) {
        out.message = *what;
        return out;
    }
    table.Routes.push_back(std::move(route));
    out.saved = true;
    // The route count after appending the new route.
    out.routeIndex = table.Route_Count();
    return out;
}
