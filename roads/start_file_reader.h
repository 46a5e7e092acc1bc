#pragma once
#include <optional>
#include <string_view>

#include "common/problem.h"
#include "common/road_model.h"

// Fills db.Start_Location from the text of START.LIB: code in columns 1 to 3, name from column 6 to
// the end of the line. Blank lines hold no location and are passed over. On a fault (more locations
// than the table holds) the table is left empty and the fault is returned (file "START.LIB").
Outcome ParseStartFile(std::string_view text, RoadDatabase& db);
