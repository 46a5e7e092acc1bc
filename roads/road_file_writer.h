#pragma once
#include <string>

#include "common/road_model.h"

// The road files in their exact column layouts, lines ended by CR LF. The program itself only reads
// these files; the example-region generator writes them and tests compare both ways.

// ROADS3a.LIB: areas, entries in Road_List order, XYFACTOR and XMAP_SCALE.
std::string RoadsAText(const RoadDatabase& db);

// ROADS3b.LIB: one block per entry of Road_List that has points. Grid points (Id < 0) exist only in
// memory and are left out.
std::string RoadsBText(const RoadDatabase& db);

// START.LIB: code, two blanks, name.
std::string StartFileText(const RoadDatabase& db);
