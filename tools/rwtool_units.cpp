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
