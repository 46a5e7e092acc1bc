#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/rwtool_data.h"

// Prints a route the tool found as route text in the import format, after tracing it for its miles and
// feet, and a one-line summary on standard error ending with `note`. Exit status 0, or 1 with the
// reason when it does not trace.
int PrintFoundRoute(ToolSession& tool, const std::vector<int16_t>& pts, const std::string& number,
                    const std::string& title, const std::string& note);
