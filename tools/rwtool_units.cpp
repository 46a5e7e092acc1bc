// rwtool --units: the figures rwtool prints and takes, in miles and feet or in km and metres.
#include "tools/rwtool_units.h"

#include <cmath>

#include "common/numtext.h"
#include "routes/route_list.h"

namespace {

UnitSystem gUnits = UnitSystem::Imperial;

// Columns of a trace listing line: distance "F6.2", climbing "F8.0", counter "I3", "-", the name.
constexpr size_t kDistEnd = 6, kClimbEnd = 14, kCounterEnd = 17;

}  // namespace

std::optional<std::string> TakeUnitsOption(ToolArgs& args) {
    bool bad = false;
    std::string name;
    const bool given = TakeOption(args, "--units", name, bad);
    if (bad) return "option --units needs a value (metric or imperial)";
    if (!given) return std::nullopt;
    if (name != UnitSystemName(UnitSystem::Metric) && name != UnitSystemName(UnitSystem::Imperial))
        return "--units " + Quoted(name) + " is not metric or imperial";
    gUnits = UnitSystemNamed(name);
    return std::nullopt;
}

UnitSystem ToolUnits() {
    return gUnits;
}

double StoredFromTool(Measure measure, double typed) {
    return ToStored(gUnits, measure, typed);
}

std::vector<std::string> ShownTraceLines(const TraceResult& trace, const TrackState& track) {
    std::vector<std::string> lines = trace.lines;
    if (gUnits == UnitSystem::Imperial) return lines;
    for (size_t i = 0; i < lines.size() && i < trace.linePoints.size(); ++i) {
        const std::string& line = lines[i];
        if (trace.linePoints[i] == 0 || line.size() <= kCounterEnd) continue;  // a head line
        // The distance from the track itself: the line's two decimals of a mile are too coarse for km.
        const size_t k = static_cast<size_t>(trace.linePoints[i]);
        const double miles = k < track.P.size() ? track.P[k].Cum_Dist : Val(line.substr(0, kDistEnd));
        const double feet = Val(line.substr(kDistEnd, kClimbEnd - kDistEnd));
        const int counter = static_cast<int>(Val(line.substr(kClimbEnd, kCounterEnd - kClimbEnd)));
        lines[i] = TraceListingLine(static_cast<float>(ToShown(gUnits, Measure::Distance, miles)),
                                    static_cast<float>(ToShown(gUnits, Measure::Height, feet)), counter,
                                    line.substr(kCounterEnd + 1));
    }
    return lines;
}

std::string ShownRouteListLine(Route route) {
    route.Miles = static_cast<float>(ToShown(gUnits, Measure::Distance, route.Miles));
    route.Feet = static_cast<float>(ToShown(gUnits, Measure::Height, route.Feet));
    return RouteListLine(route);
}
