/*
 * Checks the shipped example data end to end. It reads the routes file and both road files,
 * densifies the roads, then traces every stored route and compares the traced miles and climb with
 * the stored ones. It also checks that there are 25 to 40 routes, that some route uses a second
 * crossing and some route uses a landmark, and that each start location in START.LIB begins at
 * least one route number.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "common/ffix.h"
#include "common/textfile.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/routes_file.h"
#include "routes/tracing.h"

// The shipped example routes must trace over the shipped roads to the miles and feet they store, start
// at every start location and show the kinds of route riders keep.
TEST(ExampleRoutes, TraceToTheirStoredMilesAndFeet) {
    const std::string dir = std::string(RW_EXAMPLE_DATA) + "/";
    const auto lines = ReadTextLines(dir + "ROUTES3.LIB");
    // With no readable routes file the test is skipped, not failed.
    if (!lines) GTEST_SKIP() << "no example routes";
    RoadDatabase roads;
    const Outcome read = ReadRoadFiles(dir + "ROADS3a.LIB", dir + "ROADS3b.LIB", roads);
    ASSERT_TRUE(read.ok()) << read.problem().text;
    // The roads are densified before any route is traced, so the stored numbers are compared
    // against the densified roads.
    DensifyAllRoads(roads);
    const auto parsed = ParseRoutesLines(*lines);
    ASSERT_TRUE(parsed.ok()) << parsed.problem().text;
    EXPECT_GE(parsed.value().size(), 25u);
    EXPECT_LE(parsed.value().size(), 40u);

    TrackState track;
    std::set<std::string> startCodes;
    bool secondCrossing = false, landmark = false;
    for (const Route& r : parsed.value()) {
        SCOPED_TRACE(r.Number);
        const TraceResult t = TraceRoutePoints(roads, track, r.Pts, r.Number);
        ASSERT_TRUE(t.traced) << t.message;
        // Compared as F8.1 text, so values that round alike pass; for example 4.21 and 4.24 both
        // give 4.2.
        EXPECT_EQ(Ffix(track.P[static_cast<size_t>(track.Track_Count)].Cum_Dist, "F8.1"),
                  Ffix(r.Miles, "F8.1"));
        EXPECT_EQ(Ffix(track.Track_Climb, "F8.0"), Ffix(r.Feet, "F8.0"));
        // The first three characters of a route number are its start location code.
        startCodes.insert(r.Number.substr(0, 3));
        for (int16_t e : r.Pts) {
            secondCrossing = secondCrossing || e < 0;
            // The absolute value is tested, so -9999 would also count as a landmark here.
            landmark = landmark || (std::abs(e) > 1000 && e != 9999);
        }
    }
    EXPECT_TRUE(secondCrossing);
    EXPECT_TRUE(landmark);
    const auto starts = ReadTextLines(dir + "START.LIB");
    ASSERT_TRUE(starts);
    for (const std::string& line : *starts) {
        if (!line.empty()) {
            // Each non-empty START.LIB line's first three characters must be a code some route
            // number starts with.
            EXPECT_TRUE(startCodes.count(line.substr(0, 3))) << "no route from " << line;
        }
    }
}
