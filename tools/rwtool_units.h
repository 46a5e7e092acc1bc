#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/route_model.h"
#include "common/units.h"
#include "routes/tracing.h"
#include "tools/rwtool.h"

// rwtool's --units: the system every figure it prints and takes is in, whatever the settings file
// says; imperial unless the command line names metric.

// Takes "--units metric|imperial" out of args (wherever it stands) and keeps it for ToolUnits. What is
// wrong with it ("--units 'x' is not metric or imperial"), for a usage error; nothing when fine.
std::optional<std::string> TakeUnitsOption(ToolArgs& args);
UnitSystem ToolUnits();

// A figure the rider typed on the command line (km, metres in metric) as the stored value.
double StoredFromTool(Measure measure, double typed);
