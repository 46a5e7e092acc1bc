#pragma once
// The capacity-sized database the benchmarks run over (rwgen --capacity): roads read and densified,
// routes parsed. False when it has not been written or does not read.
#include <string>
#include <utility>

#include "common/session.h"
#include "common/textfile.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/routes_file.h"

inline bool LoadCapacitySession(Session& s) {
    const std::string dir = std::string(RW_CAPACITY_DATA) + "/";
    const auto routes = ReadTextLines(dir + kRoutesFileName);
    if (!routes || !ReadRoadFiles(dir + "ROADS3a.LIB", dir + "ROADS3b.LIB", s.roads).ok()) return false;
    auto parsed = ParseRoutesLines(*routes);
    if (!parsed.ok() || parsed.value().empty()) return false;
    DensifyAllRoads(s.roads);
    s.routes.Routes = std::move(parsed.value());
    return true;
}
