#pragma once
#include <optional>
#include <string_view>

#include "common/problem.h"
#include "common/road_model.h"

// Fills the points and lock flags of `db` from the text of ROADS3b.LIB: one block per road, a header
// line then one line per point. Blank lines between blocks are passed over. Nothing when the file is
// sound; otherwise the first fault found (file "ROADS3b.LIB").
Outcome ParseRoadsB(std::string_view text, RoadDatabase& db);
