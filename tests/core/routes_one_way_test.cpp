// One-way roads while building a route (a wrong-way leg is refused) and tracing one (a warning).
#include <gtest/gtest.h>

#include "routes/route_builder.h"
#include "routes/tracing.h"
#include "routes_fixture.h"

using routes_fixture::TinyRoads;

namespace {

// HILL LANE (13) runs from MAIN STREET (point 1) to FIVE CORNERS (point 3) and may be ridden only so.
class OneWayBuilding : public ::testing::Test {
  protected:
    void SetUp() override { roads.One_Way.Road[13] = OneWay::Forward; }
    Choice choose(int line) { return ChooseCrossroad(roads, track, builder, line); }

    RoadDatabase roads = TinyRoads();
    TrackState track;
    RouteBuilder builder;
};

TEST_F(OneWayBuilding, ALegAgainstTheOneWayIsRefusedAndTheRouteStays) {
    StartOnRoad(roads, track, builder, 13);
    ASSERT_EQ(choose(2).outcome, ChoiceOutcome::Added);  // start at FIVE CORNERS, the lane's end
    const TrackState before = track;
    const Choice c = choose(1);  // back up the lane to MAIN STREET
    EXPECT_EQ(c.outcome, ChoiceOutcome::Refused);
    EXPECT_EQ(c.lists.message, "HILL LANE is one-way: it can't be ridden in this direction.");
    EXPECT_EQ(builder.Work_Pts, (std::vector<int16_t>{13, 14}));
    EXPECT_EQ(track.Track_Npts, before.Track_Npts);
    EXPECT_EQ(track.Cur_Pt, before.Cur_Pt);
}

TEST_F(OneWayBuilding, ALegWithTheOneWayIsAdded) {
    StartOnRoad(roads, track, builder, 13);
    ASSERT_EQ(choose(1).outcome, ChoiceOutcome::Added);  // start at MAIN STREET
    const Choice c = choose(2);                          // down the lane to FIVE CORNERS
    EXPECT_EQ(c.outcome, ChoiceOutcome::Added);
    EXPECT_EQ(builder.Work_Pts, (std::vector<int16_t>{13, 11, 14}));
    EXPECT_TRUE(c.lists.wrongWay.empty());
}

TEST_F(OneWayBuilding, TheStartCrossroadIsNoLegAndAnyEndOfTheRoadMayStart) {
    StartOnRoad(roads, track, builder, 13);
    EXPECT_EQ(choose(2).outcome, ChoiceOutcome::Added);
}

TEST_F(OneWayBuilding, ReversingAcrossTheOneWayKeepsTheRouteAndNamesTheRoad) {
    StartOnRoad(roads, track, builder, 11);
    ASSERT_EQ(choose(1).outcome, ChoiceOutcome::Added);  // start on MAIN STREET at RIVER ROAD
    ASSERT_EQ(choose(4).outcome, ChoiceOutcome::Added);  // to HILL LANE, turning onto it
    ASSERT_EQ(choose(2).outcome, ChoiceOutcome::Added);  // down to FIVE CORNERS
    const BuildLists back = ReverseRoute(roads, track, builder);
    EXPECT_TRUE(back.traced);
    EXPECT_EQ(back.wrongWay,
              (std::vector<std::string>{"HILL LANE is one-way, and this route rides it the wrong way."}));
}

// A stored route traces whatever the one-way file says, with one warning for each road ridden the
// wrong way, however often.
TEST(OneWayTracing, AStoredRouteAgainstAOneWayTracesWithOneWarningPerRoad) {
    RoadDatabase roads = TinyRoads();
    TrackState track;
    const std::vector<int16_t> rightWay = {11, 12, 1001, 13, 14, kRouteEnd};
    const std::vector<int16_t> wrongWay = {13, 14, 11, 1001, 12, kRouteEnd};
    EXPECT_TRUE(TraceRoutePoints(roads, track, wrongWay, "T1").wrongWay.empty()) << "no one-way file";

    roads.One_Way.Road = {{11, OneWay::Forward}, {13, OneWay::Forward}};
    const TraceResult right = TraceRoutePoints(roads, track, rightWay, "T1");
    EXPECT_TRUE(right.traced);
    EXPECT_TRUE(right.wrongWay.empty());

    const TraceResult wrong = TraceRoutePoints(roads, track, wrongWay, "T2");
    EXPECT_TRUE(wrong.traced) << wrong.message;
    EXPECT_EQ(wrong.wrongWay, (std::vector<std::string>{
                                  "HILL LANE is one-way, and this route rides it the wrong way.",
                                  "MAIN STREET is one-way, and this route rides it the wrong way.",
                              }));
}

}  // namespace
