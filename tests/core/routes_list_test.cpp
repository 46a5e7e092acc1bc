/*
 * Tests the routes list. BuildRouteList filters the route table by road or start location and
 * sorts it by mileage, climbing or number. It returns display lines and an order in which entry 0
 * stands for the header and later entries are 1-based route indexes. Parameterised cases over a
 * five-route table check that ties keep table order in both directions. Other tests cover the line
 * and header layout, the road and start-location choice lists with type-ahead search,
 * ApplyFilterChoice, and ListRoutes storing the order so TraceListedRoute can map a listed line
 * back to its route.
 */
#include <gtest/gtest.h>

#include "common/session.h"
#include "routes/route_list.h"
#include "routes/tracing.h"
#include "routes_fixture.h"

using routes_fixture::MakeRoute;

namespace {

// Routes 1 and 3 tie at 20 miles and routes 3 and 4 at 800 feet; route 2 holds road 13 only as
// -13, a second crossing.
RouteTable sampleTable() {
    RouteTable t;
    t.Routes = {MakeRoute("MST001", 20.0f, 500, {11, 12, 9999}, "Main loop"),
                MakeRoute("RVR002", 10.0f, 0, {12, 11, -13, 9999}, "Flat river"),
                MakeRoute("AAA000", 20.0f, 800, {13, 11, 9999}, "First"),
                MakeRoute("ZZZ999", 5.0f, 800, {11, 13, 9999}, "Last"),
                MakeRoute("MST002", 30.0f, 100, {11, 12, 1001, 9999}, "Long")};
    return t;
}

struct ListCase {
    const char* name;
    RouteSortKey sort;
    bool reverse;
    RouteFilter filter;
    int road;
    std::string start;
    std::vector<int> order;  // route indexes on lines 1..
};

class RouteListOrder : public ::testing::TestWithParam<ListCase> {};

}  // namespace

TEST_P(RouteListOrder, FiltersAndSortsStably) {
    const ListCase& c = GetParam();
    RouteListState state;
    state.sort = c.sort;
    state.reverse = c.reverse;
    state.filter = c.filter;
    state.Filter_Road = c.road;
    state.Filter_Start = c.start;
    const RouteTable table = sampleTable();
    const RouteListing listing = BuildRouteList(table, state, UnitSystem::Imperial);
    // Entry 0 of the order is the header line.
    std::vector<int> want = {0};
    want.insert(want.end(), c.order.begin(), c.order.end());
    EXPECT_EQ(listing.order, want);
    ASSERT_EQ(listing.lines.size(), want.size());
    EXPECT_EQ(listing.lines[0], RouteListHeader(static_cast<int>(c.order.size())));
    for (size_t k = 1; k < want.size(); ++k)
        EXPECT_EQ(listing.lines[k].substr(0, 6), table.At(want[k]).Number);
}

// Down orders are not simply reversed up orders: MileageDown gives 30, 20, 20, 10, 5 with the tied
// routes 1 and 3 still in table order. Road 13 is found in routes 2, 3 and 4, ordered by 10, 20
// and 5 miles. MST matches routes 1 and 5.
INSTANTIATE_TEST_SUITE_P(
    Routes, RouteListOrder,
    ::testing::Values(
        ListCase{"MileageUp", RouteSortKey::Mileage, false, RouteFilter::All, 0, "", {4, 2, 1, 3, 5}},
        ListCase{"MileageDownTiesInTableOrder",
                 RouteSortKey::Mileage,
                 true,
                 RouteFilter::All,
                 0,
                 "",
                 {5, 1, 3, 2, 4}},
        ListCase{"ClimbingUp", RouteSortKey::Climbing, false, RouteFilter::All, 0, "", {2, 5, 1, 3, 4}},
        ListCase{
            "ClimbingDownFlatLast", RouteSortKey::Climbing, true, RouteFilter::All, 0, "", {3, 4, 1, 5, 2}},
        ListCase{"NumberUp", RouteSortKey::Number, false, RouteFilter::All, 0, "", {3, 1, 5, 2, 4}},
        ListCase{"NumberDown", RouteSortKey::Number, true, RouteFilter::All, 0, "", {4, 2, 5, 1, 3}},
        ListCase{"RoadAlsoAsSecondCrossing",
                 RouteSortKey::Mileage,
                 false,
                 RouteFilter::IncludeRoad,
                 13,
                 "",
                 {4, 2, 3}},
        ListCase{
            "NoRoadChosenListsNothing", RouteSortKey::Mileage, false, RouteFilter::IncludeRoad, 0, "", {}},
        ListCase{"StartLocation", RouteSortKey::Mileage, true, RouteFilter::StartLocation, 0, "MST", {5, 1}},
        ListCase{"NoStartChosenListsNothing",
                 RouteSortKey::Mileage,
                 false,
                 RouteFilter::StartLocation,
                 0,
                 "",
                 {}}),
    [](const ::testing::TestParamInfo<ListCase>& c) { return std::string(c.param.name); });

TEST(RouteList, LineAndHeaderColumns) {
    const Route r = MakeRoute("STC041", 58.74f, 4253.4f, {11, 12, 9999}, "Up the valley");
    // 58.74 miles shows as 58.7 and 4253.4 feet as 4253, followed by the title padded to 80.
    EXPECT_EQ(RouteListLine(r, UnitSystem::Imperial), "STC041  58.7  4253 " + PadRight("Up the valley", 80));
    EXPECT_EQ(RouteListHeader(5), "< List of Routes, total =   5 >");
    // The total is right-aligned in 4 columns, which 1500 fills.
    EXPECT_EQ(RouteListHeader(1500), "< List of Routes, total =1500 >");
    RouteListState state;
    EXPECT_EQ(RouteListLabel(state), "Select a Route to Show - ");
    state.Modify_Flag = 1;
    EXPECT_EQ(RouteListLabel(state), "Select a Route to Modify - ");
}

TEST(RouteList, FilterChoicesAreSortedBelowTheirHeader) {
    const RoadDatabase roads = routes_fixture::TinyRoads();
    // Only roads of Kind 1 are listed, BROOK DRIVE among them though it has no points, sorted by
    // name; the start locations put abc first, so that sort is not by character code.
    EXPECT_EQ(RoadChoiceLines(roads),
              (std::vector<std::string>{"< Available Roads >", "BROOK DRIVE                  15",
                                        "HILL LANE                    13", "MAIN STREET                  11",
                                        "RIVER ROAD                   12"}));
    EXPECT_EQ(StartLocationLines(roads),
              (std::vector<std::string>{"< Start Locations >", "abc  lower case place",
                                        "MST  Main Street Park", "RVR  River Road Bridge"}));
}

TEST(RouteList, TypeAheadFindsTheFirstLineIgnoringCase) {
    const std::vector<std::string> lines = RoadChoiceLines(routes_fixture::TinyRoads());
    struct Case {
        std::string text;
        int index, top;
    };
    // index is the matching line and topIndex the line above it; empty text and "<" match the
    // header, while text matching no line, or longer than the line it starts, gives -1.
    for (const Case& c :
         {Case{"b", 1, 0}, Case{"Br", 1, 0}, Case{"h", 2, 1}, Case{"RIVER ROAD   ", 4, 3}, Case{"", 0, 0},
          Case{"<", 0, 0}, Case{"x", -1, 0}, Case{"MAIN STREET                  110", -1, 0}}) {
        const TypeAheadMatch m = FindTypeAhead(lines, c.text);
        EXPECT_EQ(m.index, c.index) << "'" << c.text << "'";
        if (m.index >= 0) {
            EXPECT_EQ(m.topIndex, c.top) << "'" << c.text << "'";
        }
    }
    // A typed key is appended, backspace drops the last character, and backspace on empty text
    // leaves it empty.
    EXPECT_EQ(TypeAheadText("B", 'R', false), "BR");
    EXPECT_EQ(TypeAheadText("BR", 0, true), "B");
    EXPECT_EQ(TypeAheadText("", 0, true), "");
}

TEST(RouteList, TypingARoadNameListsItsRoutes) {
    const RoadDatabase roads = routes_fixture::TinyRoads();
    RouteListState state;
    state.filter = RouteFilter::IncludeRoad;
    const auto fLines = RoadChoiceLines(roads);
    // "hI" matches HILL LANE whatever the case, choosing road 13; its routes by mileage are 4, 2
    // and 3.
    const TypeAheadMatch m = FindTypeAhead(fLines, TypeAheadText("h", 'I', false));
    ASSERT_TRUE(ApplyFilterChoice(state, fLines, m.index));
    EXPECT_EQ(state.Filter_Road, 13);
    EXPECT_EQ(BuildRouteList(sampleTable(), state, UnitSystem::Imperial).order,
              (std::vector<int>{0, 4, 2, 3}));

    EXPECT_FALSE(ApplyFilterChoice(state, fLines, 0));  // the header chooses nothing
    EXPECT_EQ(state.Filter_Road, 13);

    state.filter = RouteFilter::StartLocation;
    ASSERT_TRUE(ApplyFilterChoice(state, StartLocationLines(roads), 3));
    EXPECT_EQ(state.Filter_Start, "RVR");
    EXPECT_EQ(BuildRouteList(sampleTable(), state, UnitSystem::Imperial).order, (std::vector<int>{0, 2}));
}

TEST(RouteList, NumbersCompareByCharacterCode) {
    RouteTable t;
    t.Routes = {MakeRoute("abc001", 1, 1, {}), MakeRoute("ABC001", 1, 1, {}), MakeRoute("ZZZ999", 1, 1, {})};
    RouteListState state;
    // ABC001 (route 2) and ZZZ999 (route 3) come before abc001 (route 1).
    state.sort = RouteSortKey::Number;
    // Capitals sort before small letters.
    EXPECT_EQ(BuildRouteList(t, state, UnitSystem::Imperial).order, (std::vector<int>{0, 2, 3, 1}));
}

TEST(RouteList, ListedLinesLeadToTheirRoutes) {
    Session session;
    session.roads = routes_fixture::TinyRoads();
    session.routes = sampleTable();
    // Gives route 2 entries over the fixture roads, with a second crossing and a landmark, for
    // tracing.
    session.routes.At(2).Pts = {12, 11, -11, 1001, 9999};
    RouteListState state;
    state.sort = RouteSortKey::Climbing;
    const RouteListing listing = ListRoutes(session.routes, state, UnitSystem::Imperial);
    EXPECT_EQ(session.routes.Route_Order, listing.order);
    // Line 1 is the flat route RVR002; clicking it traces that route.
    EXPECT_EQ(TraceListedRoute(session.roads, session.routes, session.track, 1).lines.at(0),
              "Route number RVR002");
    EXPECT_EQ(session.track.Cur_Route, 2);
}
