/*
 * Prints every point of one road entry as comma-separated lines. It reads the two road library
 * files into a road database and computes its road points. It then checks that the requested entry
 * is valid and listed in Road_List, and writes each point's index, Id, X, Y, Dist and Elev.
 */
#include <cstdio>
#include <iostream>

#include "app/ui/startup_files.h"
#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/textfile.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "tools/rwtool.h"
#include "tools/rwtool_data.h"

namespace {

// A linear scan of Road_List, so an entry that is valid but not listed is refused.
bool isListed(const RoadDatabase& db, int n) {
    for (int e : db.Road_List)
        if (e == n) return true;
    return false;
}

void printPoints(const RoadEntry& road) {
    char line[160];
    // Points run from 1 to Npts inclusive; index 0 is never printed.
    for (int i = 1; i <= road.Npts(); ++i) {
        const Road_Point& p = road.Point(i);
        std::snprintf(line, sizeof line, "%d,%d,%.4f,%.4f,%.4f,%.1f\n", i, p.Id, static_cast<double>(p.X),
                      static_cast<double>(p.Y), static_cast<double>(p.Dist), static_cast<double>(p.Elev));
        std::cout << line;
    }
}

}  // namespace

int CmdRoads(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    std::string number;
    const bool dump = TakeOption(args, "--dump", number, bad);
    long n = 0;
    if (!dump) return UsageError("roads", "missing --dump N");
    if (!ParseInt(number, n))
        return UsageError("roads", "--dump " + Quoted(number) + " is not a road number");

    RoadDatabase db;
    const Outcome read =
        ReadRoadFiles(ResolvePath(dir + "ROADS3a.LIB"), ResolvePath(dir + "ROADS3b.LIB"), db);
    if (!read.ok()) return Fail(RoadFileProblemText(read.problem()));
    ToolDialogs dialogs;
    // Road points are computed before the lookup, so the dump shows the database as
    // Calc_Road_Points leaves it.
    Calc_Road_Points(db, dialogs);
    if (!db.ValidEntry(static_cast<int>(n)) || !isListed(db, static_cast<int>(n)))
        return Fail("Road " + Digits(n) + " is not in the road database.");
    printPoints(db.Road[static_cast<size_t>(n)]);
    return 0;
}
