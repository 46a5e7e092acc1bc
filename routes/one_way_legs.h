#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/road_model.h"

// What the rider is told about one-way roads (ONEWAY.LIB) while building and tracing routes.

// Building: why a leg along `road` from its point `from` to point `to` is refused; nothing when the
// road may be ridden that way.
std::optional<std::string> OneWayRefusal(const RoadDatabase& roads, int road, int from, int to);

// Tracing: the warning for a stored route that rides one-way `road` the wrong way.
std::string WrongWayText(const RoadDatabase& roads, int road);

// The warnings of a trace as one message box text, one road a line; empty when there are none.
std::string WrongWayMessage(const std::vector<std::string>& warnings);
