#pragma once
#include <optional>
#include <string_view>

#include "common/problem.h"
#include "common/road_model.h"

// Fills the areas, Road_List, entry names and kinds, XYFACTOR and XMAP_SCALE of `db` from the text
// of ROADS3a.LIB. Nothing when the file is sound; otherwise the first fault found (file "ROADS3a.LIB").
Outcome ParseRoadsA(std::string_view text, RoadDatabase& db);
