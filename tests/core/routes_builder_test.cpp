/*
 * Exercises building a route by pointing at crossroads on the small fixture road database.
 * StartOnRoad picks a road, and ChooseCrossroad adds the crossroad on a listed line. ReverseRoute,
 * UndoLastCrossroad, LoadRouteForModify and SaveBuiltRoute then work on the same RouteBuilder and
 * TrackState, so every call after StartOnRoad depends on the state the earlier calls left. The
 * first test checks that a saved built route traces to the same listing, miles and feet the
 * builder showed. The rest cover second crossings, ignored lines, undo, reverse, modify and the
 * limits on saving and on the working list.
 */
#include <gtest/gtest.h>

#include "routes/route_builder.h"
#include "routes/tracing.h"
#include "routes_fixture.h"

using routes_fixture::MakeRoute;
using routes_fixture::TinyRoads;

namespace {

class RouteBuilding : public ::testing::Test {
  protected:
    Choice choose(int line) { return ChooseCrossroad(roads, track, builder, line); }

    // gtest builds a new fixture object for each test, so every test starts from these three in
    // their unbuilt state.
    RoadDatabase roads = TinyRoads();
    TrackState track;
    RouteBuilder builder;
};

// Copies lines from index from to the end; from must not exceed lines.size().
std::vector<std::string> tail(const std::vector<std::string>& lines, size_t from) {
    return std::vector<std::string>(lines.begin() + static_cast<long>(from), lines.end());
}

}  // namespace

TEST_F(RouteBuilding, ChosenCrossroadsGrowTheRouteAsTracingWould) {
    const BuildLists start = StartOnRoad(roads, track, builder, 11);
    EXPECT_EQ(start.R_list, (std::vector<std::string>{"Start on MAIN STREET              "}));
    // Main Street's listed points are its crossroads 12, 1001, 12 and 13, plus a header; that is 5
    // lines, and it is why choose(4) below reaches Hill Lane.
    EXPECT_EQ(start.T_list.size(), 5u);
    EXPECT_EQ(roads.Road[11].Display, 3);
    EXPECT_EQ(roads.Road[1001].Display, 3);  // a landmark on the start road
    EXPECT_EQ(roads.Road[12].Display, 1);

    // River Road meets Main Street first at 1.0 mile; it becomes the start crossroad, so no
    // distance has been ridden yet.
    Choice c = choose(1);  // start at River Road
    ASSERT_EQ(c.outcome, ChoiceOutcome::Added);
    EXPECT_EQ(c.lists.R_list,
              (std::vector<std::string>{
                  "Start on MAIN STREET              ", "     and RIVER ROAD               ", " ",
                  " Dist   Climb   Road #-Name    ", "  0.00      0.  0-MAIN STREET              "}));
    EXPECT_EQ(track.Track_Npts, 1);
    EXPECT_EQ(c.lists.T_line, 1);

    c = choose(2);  // ride to the mill: a landmark keeps the road
    ASSERT_EQ(c.outcome, ChoiceOutcome::Added);
    EXPECT_EQ(c.lists.R_list.back(), "  1.00      0.  0-OLD MILL                 ");
    EXPECT_EQ(c.lists.T_list[1].substr(0, 6), "  1.00");  // distances now from where the route stands
    EXPECT_EQ(c.outcome, ChoiceOutcome::Added);
    EXPECT_EQ(choose(2).outcome, ChoiceOutcome::Ignored) << "the landmark the route stands at";

    c = choose(4);  // turn onto Hill Lane
    ASSERT_EQ(c.outcome, ChoiceOutcome::Added);
    EXPECT_EQ(track.Cur_Road, 13);
    EXPECT_EQ(c.lists.T_list[0], "< Crossroads for HILL LANE                 >");
    c = choose(2);  // on to Five Corners
    ASSERT_EQ(c.outcome, ChoiceOutcome::Added);
    EXPECT_EQ(c.lists.Label1, "You have gone   4.20 miles,    300. ft");
    // The working list holds the start road first, then the start crossroad, then each chosen
    // point in order.
    EXPECT_EQ(builder.Work_Pts, (std::vector<int16_t>{11, 12, 1001, 13, 14}));

    // Saved, it traces to the same listing, distance and climbing.
    RouteTable table;
    // The saved route is the first in the empty table, and At is 1-based, so it is table.At(1).
    const SaveOutcome saved = SaveBuiltRoute(table, builder, track, "NEW001", "Built by pointing");
    ASSERT_TRUE(saved.saved) << saved.message;
    const std::vector<std::string> built = c.lists.R_list;
    const TraceResult traced = TraceRoutePoints(roads, track, table.At(1).Pts, "NEW001");
    // The traced listing has one more line ahead of its rows than the built one, so the two are
    // compared from 5 and 4 onward.
    EXPECT_EQ(tail(traced.lines, 5), tail(built, 4));
    EXPECT_FLOAT_EQ(table.At(1).Miles, 4.2f);
    EXPECT_FLOAT_EQ(table.At(1).Feet, 300);
    EXPECT_EQ(table.At(1).Title.size(), 80u);
}

TEST_F(RouteBuilding, SecondCrossingIsStoredNegative) {
    StartOnRoad(roads, track, builder, 11);
    ASSERT_EQ(choose(2).outcome, ChoiceOutcome::Added);  // start at the mill
    ASSERT_EQ(choose(3).outcome, ChoiceOutcome::Added);  // River Road where it comes back
    // That second meeting is stored as -12, so tracing can tell it from the first crossing of the
    // same road.
    EXPECT_EQ(builder.Work_Pts, (std::vector<int16_t>{11, 1001, -12}));
    EXPECT_EQ(track.Cur_Road, 12);
    // River Road's points are 11, -1, 1, 11, counted from 1; point 4 is its second point with id
    // 11.
    EXPECT_EQ(track.Cur_Pt, 4);  // the second meeting on River Road, not the first
}

TEST_F(RouteBuilding, HeaderLineAndOutOfRangeChangeNothing) {
    StartOnRoad(roads, track, builder, 11);
    EXPECT_EQ(choose(0).outcome, ChoiceOutcome::Ignored);
    EXPECT_EQ(choose(9).outcome, ChoiceOutcome::Ignored);
    EXPECT_EQ(builder.Work_Count(), 1);
}

TEST_F(RouteBuilding, UndoAndReverseRebuildTheSameWay) {
    StartOnRoad(roads, track, builder, 11);
    for (int line : {1, 2, 4}) ASSERT_EQ(choose(line).outcome, ChoiceOutcome::Added);
    const std::vector<int16_t> before = builder.Work_Pts;
    // The track's last cumulative distance is 3.00 miles, from River Road at 1.0 to Hill Lane at
    // 4.0.
    const float miles = track.P[static_cast<size_t>(track.Track_Count)].Cum_Dist;

    BuildLists reversed = ReverseRoute(roads, track, builder);
    // Road 11 stays first; Hill Lane becomes the start crossroad and River Road the end, with Old
    // Mill still between them.
    EXPECT_EQ(builder.Work_Pts, (std::vector<int16_t>{11, 13, 1001, 12}));
    EXPECT_EQ(reversed.R_list[0], "Start at MAIN STREET              ");
    EXPECT_FLOAT_EQ(reversed.miles, miles);
    // Reversing twice gives back the first working list.
    ReverseRoute(roads, track, builder);
    EXPECT_EQ(builder.Work_Pts, before);

    // Undo drops the last entry, 13, and rebuilds the listing so it ends at Old Mill again.
    BuildLists undone = UndoLastCrossroad(roads, track, builder);
    EXPECT_EQ(builder.Work_Pts, (std::vector<int16_t>{11, 12, 1001}));
    EXPECT_EQ(undone.R_list.back(), "  1.00      0.  0-OLD MILL                 ");
    undone = UndoLastCrossroad(roads, track, builder);
    // The third undo finds only the road and its start crossroad left, and it leaves both.
    undone = UndoLastCrossroad(roads, track, builder);  // the start crossroad stays
    EXPECT_EQ(builder.Work_Pts, (std::vector<int16_t>{11, 12}));
    EXPECT_EQ(track.Track_Npts, 1);
    EXPECT_EQ(undone.T_list[1].substr(0, 6), "  1.00");  // own distances after a rebuild
}

TEST_F(RouteBuilding, ModifyLoadsTheStoredList) {
    RouteTable table;
    table.Routes = {MakeRoute("MST001", 4.2f, 300, {11, 12, 1001, 13, 14, 9999})};
    // Route 1 holds 6 stored entries; the working count is 5 because the closing 9999 is not
    // loaded, and the label shows the stored miles and feet.
    const BuildLists lists = LoadRouteForModify(roads, track, builder, table, 1);
    EXPECT_EQ(builder.Work_Count(), 5);
    EXPECT_EQ(lists.Label1, "You have gone   4.20 miles,    300. ft");
    EXPECT_EQ(lists.R_list[3], "  Dist  Climb   Road #-Name    ");
}

TEST_F(RouteBuilding, SavingRefusesWhatCannotBeStored) {
    StartOnRoad(roads, track, builder, 11);
    // Gives the builder a start crossroad, so saving has something to store.
    choose(1);
    RouteTable table;
    table.Routes = {MakeRoute("MST001", 1, 1, {11, 12, 9999})};
    const struct {
        std::string number;
        std::string message;
    } cases[] = {
        {"MST001", "<MST001> is already used. Use another number."},
        {"MST\n01",
         "A route number is six letters, digits or other printable characters.\n"
         "Tabs, line breaks and other control characters cannot be stored."},
    };
    for (const auto& c : cases) {
        const SaveOutcome out = SaveBuiltRoute(table, builder, track, c.number, "t");
        EXPECT_FALSE(out.saved);
        EXPECT_EQ(out.message, c.message);
    }
    // Fills the table to kMaxRoutes copies of its one route; saving is then refused and the count
    // stays unchanged.
    table.Routes.resize(kMaxRoutes, table.At(1));
    EXPECT_EQ(SaveBuiltRoute(table, builder, track, "NEW001", "t").message,
              "Edit Routes.Lib file and delete some.\nToo many routes. Max =  1500");
    EXPECT_EQ(table.Route_Count(), kMaxRoutes);
}

TEST_F(RouteBuilding, WorkingListStopsAt320Entries) {
    StartOnRoad(roads, track, builder, 11);
    choose(1);
    // Fills the working list to its limit, so the next chosen crossroad has no room and is refused
    // without growing the list.
    builder.Work_Pts.resize(kMaxWorkEntries, 1001);
    const Choice c = choose(2);
    EXPECT_EQ(c.outcome, ChoiceOutcome::Refused);
    EXPECT_NE(c.lists.message.find("at most 320 entries"), std::string::npos);
    EXPECT_EQ(builder.Work_Count(), kMaxWorkEntries);
}
