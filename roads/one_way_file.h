#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/problem.h"
#include "common/road_model.h"

// ONEWAY.LIB, the roads of an imported region that may be ridden one way only. Plain text: lines
// starting with '#' are comments, blank lines are passed over, and every other line is a road's entry
// number and its direction, "forward" (from its first point to its last, as ROADS3b.LIB lists them) or
// "backward". A folder without the file has no one-way roads.

constexpr const char* kOneWayFileName = "ONEWAY.LIB";

// Fills db.One_Way from the file's text; the roads must be read first, since every line must name a
// road with points. On a fault (a line that is no number and direction, a number that is no such road,
// a road listed twice) db.One_Way is left empty and the fault is returned (file "ONEWAY.LIB").
Outcome ParseOneWayFile(std::string_view text, RoadDatabase& db);

// The file for db.One_Way: a short comment head, then one line per road in number order, CR LF ends.
std::string OneWayFileText(const RoadDatabase& db);
