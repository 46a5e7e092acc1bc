/*
 * Checks the route-picking helpers against the small road set from the fixture. The helpers cover
 * the nearest area centre, the nearest road in an area, a road's crossroads with their listing and
 * line numbers, the nearest checkpoint on a road, reversal of a route's work list and the next
 * route number to propose. Each test builds its own RoadDatabase from TinyRoads, so edits such as
 * copying points into roads 21 to 23 stay local to that test. Found items come back as one-based
 * positions or road numbers, and 0 or an empty optional stands for nothing found.
 */
#include <gtest/gtest.h>

#include "routes/route_picking.h"
#include "routes_fixture.h"

using routes_fixture::MakeRoute;
using routes_fixture::TinyRoads;

namespace {

// The three roads with points plus road 15 make each search skip a road it cannot measure.
AreaRecord tinyArea() {
    AreaRecord area;
    area.Roads = {11, 12, 13, 15};  // 15 has no points and is passed over
    return area;
}

}  // namespace

TEST(RoutePicking, NearestOfTakesTheFirstOfEqualDistances) {
    const std::vector<MapPos> centres = {{0, 0}, {10, 0}, {0, 10}};
    // Squared distances from {9, 1} are 82, 2 and 162, so the second centre wins and its one-based
    // index 2 is returned.
    EXPECT_EQ(NearestOf(centres, {9, 1}), 2);
    EXPECT_EQ(NearestOf(centres, {5, 0}), 1);  // a tie: the earlier area stays
    // From {-50, 80} the squared distances are 8900, 10000 and 7400, so the third centre is
    // nearest.
    EXPECT_EQ(NearestOf(centres, {-50, 80}), 3);
    // An empty list has no one-based index to give, so 0 comes back.
    EXPECT_EQ(NearestOf({}, {1, 1}), 0);
}

TEST(RoutePicking, FindNearRoad2) {
    const RoadDatabase db = TinyRoads();
    const struct {
        const char* what;
        MapPos at;
        int road;
    } cases[] = {
        {"next to a plain point of Main Street", {71.1005, 42.1003}, 11},
        {"beside River Road's grid point", {71.1124, 42.0905}, 12},
        {"at the crossroad, along Main Street", {71.1102, 42.1000}, 11},
        {"at the crossroad, along River Road going south", {71.1101, 42.0990}, 12},
        {"at the far end of Hill Lane", {71.17, 42.15}, 13},
        {"outside every road, nearest Hill Lane's middle", {71.16, 42.12}, 13},
    };
    // Each case rebuilds the area and prints its own description if its road number differs.
    for (const auto& c : cases) EXPECT_EQ(Find_Near_Road2(db, tinyArea(), 1.0f, c.at), c.road) << c.what;
    AreaRecord empty;
    empty.Roads = {15};
    // An area whose only road has no points yields 0 rather than a road.
    EXPECT_EQ(Find_Near_Road2(db, empty, 1.0f, {71.1, 42.1}), 0);
}

TEST(RoutePicking, CrossroadListingAndLines) {
    const RoadDatabase db = TinyRoads();
    const RoadEntry& main = db.Road[11];
    // Only points carrying a crossing are listed; point 3 of Main Street is a shape point. River
    // Road shows up twice in the listing below because Main Street crosses it at points 2 and 5.
    EXPECT_EQ(CrossroadPoints(main), (std::vector<int>{2, 4, 5, 6}));
    // The line number is the point's one-based place in the crossroad list: point 4 is the second
    // entry.
    EXPECT_EQ(CrossroadLine(main, 4), 2);
    EXPECT_EQ(CrossroadLine(main, 3), 0);  // a shape point
    // With 0 as the reference point, the distances are the road's own stored ones, from 1.00 to
    // 4.00, under a heading line.
    EXPECT_EQ(CrossroadListing(db, 11, 0, UnitSystem::Imperial),
              (std::vector<std::string>{
                  "< Crossroads for MAIN STREET               >", "  1.00   150  RIVER ROAD               ",
                  "  2.00   120  OLD MILL                 ", "  3.00   200  RIVER ROAD               ",
                  "  4.00   180  HILL LANE                "}));
    // From the second crossing of River Road the distances run both ways.
    const auto fromFifth = CrossroadListing(db, 11, 5, UnitSystem::Imperial);
    // Point 5 sits at 3.00, so point 2 at 1.00 shows 2.00, point 5 itself shows 0.00 and point 6
    // at 4.00 shows 1.00: the distance is the gap in either direction.
    EXPECT_EQ(fromFifth[1].substr(0, 6), "  2.00");
    EXPECT_EQ(fromFifth[3].substr(0, 6), "  0.00");
    EXPECT_EQ(fromFifth[4].substr(0, 6), "  1.00");
}

TEST(RoutePicking, FindNearCheckpoint) {
    const RoadDatabase db = TinyRoads();
    const struct {
        const char* what;
        MapPos at;
        int line;
        int point;
    } cases[] = {
        // River Road counts by its nearest surveyed point, so its first crossroad line wins anywhere
        // along it; a landmark counts by its own point.
        {"near the mill", {71.1201, 42.1101}, 2, 4},
        {"south on River Road", {71.12, 42.079}, 1, 2},
        {"out on Hill Lane", {71.155, 42.135}, 4, 6},
    };
    for (const auto& c : cases) {
        // The pick pairs a crossroad line with a point index on road 11.
        const auto pick = Find_Near_Checkpoint(db, 11, c.at);
        ASSERT_TRUE(pick) << c.what;
        EXPECT_EQ(pick->line, c.line) << c.what;
        EXPECT_EQ(pick->point, c.point) << c.what;
    }
    // Road 15 has no points and so no crossroads, and the optional stays empty.
    EXPECT_FALSE(Find_Near_Checkpoint(db, 15, {71.1, 42.1}));  // a road with no crossroads
}

TEST(RoutePicking, ReverseWorkList) {
    RoadDatabase db = TinyRoads();
    // Road entries with points: 11, 12, 13 (and 21..23 below); landmarks 1001..1003.
    for (int n : {21, 22, 23}) db.Road[static_cast<size_t>(n)].Pts = db.Road[13].Pts;
    const int A = 11, C = 12, B = 21, D = 22, E = 23, l1 = 1001, l2 = 1002, l3 = 1003;
    using W = std::vector<int16_t>;
    const struct {
        W in;
        W out;
    } cases[] = {
        {{A, C, l1, B, l2, l3, D, E}, {D, E, B, l3, l2, A, l1, C}},
        {{A, C, B}, {A, B, C}},
        {{A, C, l1, l2, B}, {A, B, l2, l1, C}},      // landmarks on the first road, in a row
        {{A, -C, B, -13, l1}, {-13, l1, B, A, -C}},  // signs kept; the end landmark starts it
        {{A, C}, {A, C}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReverseWorkList(c.in, db), c.out);
        // Each case must also survive a round trip, so the reversal loses no entry and no sign.
        EXPECT_EQ(ReverseWorkList(ReverseWorkList(c.in, db), db), c.in) << "twice gives it back";
    }
}

TEST(RoutePicking, ProposedRouteNumber) {
    RouteTable table;
    // With no routes at all, the first number is proposed.
    EXPECT_EQ(ProposedRouteNumber(table), "AAA001");
    table.Routes = {MakeRoute("AAA001", 1, 1, {11, 12, 9999}), MakeRoute("AAA007", 1, 1, {11, 12, 9999}),
                    MakeRoute("BBB900", 1, 1, {11, 12, 9999}), MakeRoute("AAB500", 1, 1, {11, 12, 9999})};
    // The proposal is one above AAA007, not the gap at AAA002 and not a number after AAB500 or
    // BBB900.
    EXPECT_EQ(ProposedRouteNumber(table), "AAA008");
}
