// Where a suggested loop starts: a start location's crossroad is where most of the stored routes
// numbered with its code begin; a crossroad may also be written ROAD:ID.
#include <gtest/gtest.h>

#include "case_names.h"
#include "routes/loop_start.h"
#include "routes_fixture.h"

using routes_fixture::MakeRoute;
using routes_fixture::TinyRoads;

namespace {

// typed is the text as entered, point the expected road and point id when found, and problemHas a
// piece the problem text must contain when not found.
struct StartCase {
    const char* name;
    const char* typed;
    bool found;
    RoutePoint point;
    const char* problemHas;
};

class LoopStarts : public ::testing::TestWithParam<StartCase> {};

TEST_P(LoopStarts, NameTheCrossroadOrSayWhyNot) {
    const StartCase& c = GetParam();
    RoadDatabase roads = TinyRoads();
    // OLM names the Old Mill landmark, and HIL names an area whose centre sits beside Five
    // Corners, so each code is resolved by name, not by routes.
    roads.Start_Location.push_back({"OLM", "Old Mill"});
    roads.Start_Location.push_back({"HIL", "Hill Town"});
    AreaRecord hills;
    hills.Name = PadRight("HILL TOWN", 24);
    hills.Center_X = 71.158f;  // beside Five Corners
    hills.Center_Y = 42.139f;
    roads.Area.push_back(hills);
    const RoadGraph graph(roads);
    RouteTable routes;
    // Two of the three MST routes begin at road 12, point 11, which outvotes 11, -12; abc001
    // begins at 13, 11; no route is numbered RVR.
    routes.Routes = {MakeRoute("MST001", 1, 0, {11, -12, 13, kRouteEnd}),
                     MakeRoute("MST002", 1, 0, {12, 11, 1, kRouteEnd}),
                     MakeRoute("MST003", 1, 0, {12, 11, kRouteEnd}),
                     MakeRoute("abc001", 1, 0, {13, 11, kRouteEnd})};
    const LoopStartPoint start = ResolveLoopStart(roads, graph, routes, c.typed);
    EXPECT_EQ(start.found, c.found) << start.problem;
    if (c.found) {
        EXPECT_EQ(start.point.road, c.point.road);
        EXPECT_EQ(start.point.id, c.point.id);
    } else {
        EXPECT_NE(start.problem.find(c.problemHas), std::string::npos) << start.problem;
    }
}

// "11:-12" names road 11 at the point id -12 directly; "Main Street" is neither a known code nor
// ROAD:ID.
INSTANTIATE_TEST_SUITE_P(
    SuggestedLoops, LoopStarts,
    ::testing::Values(
        StartCase{"the start most of its routes share", "MST  Main Street Park", true, {12, 11}, ""},
        StartCase{"the code alone", " MST ", true, {12, 11}, ""},
        StartCase{"a lower case code", "abc  lower case place", true, {13, 11}, ""},
        StartCase{"a crossroad written ROAD:ID", "11:-12", true, {11, -12}, ""},
        StartCase{"a landmark of its name", "OLM", true, {11, 1001}, ""},
        StartCase{"the crossroad nearest the area of its name", "HIL  Hill Town", true, {13, 14}, ""},
        StartCase{"a location no route starts at", "RVR  River Road Bridge", false, {}, "ROAD:ID"},
        StartCase{"neither", "Main Street", false, {}, "neither"}),
    [](const ::testing::TestParamInfo<StartCase>& k) { return CaseName(k.param.name); });

// The choices keep the start locations' file order, with abc last, where StartLocationLines sorts
// them.
TEST(SuggestedLoops, TheChoicesAreTheStartLocationsInFileOrder) {
    EXPECT_EQ(LoopStartChoices(TinyRoads()),
              (std::vector<std::string>{"MST  Main Street Park", "RVR  River Road Bridge",
                                        "abc  lower case place"}));
}

}  // namespace
