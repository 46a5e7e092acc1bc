#pragma once
// The example-region generator: a table of steps (rwgen_main.cpp), each writing its files into one
// output directory and leaving what it built in the shared context for the steps after it.
#include <string>
#include <vector>

#include "common/road_model.h"

// Where a start location lies: on road `road`, at the crossroad point whose Id is `crossing`. A route
// from this location begins with the entries `road`, `crossing`.
struct StartSite {
    std::string code;  // three capital letters
    std::string name;
    int road = 0;
    int crossing = 0;
};

struct GenContext {
    std::string outDir;  // ends in "/"
    RoadDatabase roads;  // the stored points as the road files hold them (no grid points)
    std::vector<StartSite> starts;
    std::vector<std::string> rideLogTitles;  // the example ride logs 1, 2, ...
    std::vector<std::string> keywords;       // the ride-log keywords, newest first
};

// One step; false with `error` set when it fails.
using GenStep = bool (*)(GenContext& ctx, std::string& error);

// Writes `text` as ctx.outDir + name.
bool WriteGenFile(const GenContext& ctx, const std::string& name, const std::string& text,
                  std::string& error);

bool GenRoads(GenContext& ctx, std::string& error);     // ROADS3a.LIB and ROADS3b.LIB
bool GenStart(GenContext& ctx, std::string& error);     // START.LIB, and ctx.starts
bool GenRideLogs(GenContext& ctx, std::string& error);  // RIDELOG1.LIB, RIDELOG2.LIB
bool GenIni(GenContext& ctx, std::string& error);       // RWv30.INI

// The capacity-sized database for the benchmarks: ROADS3a.LIB and ROADS3b.LIB in `dir`.
bool GenCapacity(const std::string& dir, std::string& error);
