// An imported region with one-way streets: the creation window refuses a leg against one with a message
// naming it, and showing a stored route that rides one the wrong way warns but still shows it.
#include "osm/extract_reader.h"
#include "osm_window_fixture.h"
#include "outcome_check.h"
#include "routes/routes_file.h"

namespace {

class OsmOneWayWindowTest : public OsmWindowTest {
  protected:
    void SetUp() override {
        OsmWindowTest::SetUp();
        auto input = ReadExtract(std::string(RW_TEST_DATA) + "/osm/oneway.osm");
        ASSERT_TRUE(Done(input));
        ElevationSource flat("");
        const RegionImport region = BuildRegion(std::move(input.value()), std::nullopt, flat);
        // A stored route down Harbor Lane from Quarry Road to Canal Street: against its one way.
        const auto number = [&](const std::string& name) {
            for (int n : region.db.Road_List)
                if (Trim(region.db.Road[static_cast<size_t>(n)].Name) == name) return static_cast<int16_t>(n);
            return int16_t{0};
        };
        Route wrongWay;
        wrongWay.Number = "WRONG1";
        wrongWay.Title = PadRight("Up Harbor Lane", 80);
        wrongWay.Pts = {number("Harbor Lane"), number("Quarry Road"), number("Canal Street"), kRouteEnd};
        RouteTable table;
        table.Routes.push_back(wrongWay);
        openImported(region, RoutesFileText(table));
    }
};

// The line of a list that names `name`.
int rowNamed(const QListWidget* list, const std::string& name) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().contains(QString::fromStdString(name))) return i;
    return -1;
}

}  // namespace

TEST_F(OsmOneWayWindowTest, ALegAgainstAOneWayStreetIsRefusedWithItsName) {
    EXPECT_TRUE(fake.dialogs.messages.empty()) << testing::PrintToString(titles());
    ASSERT_FALSE(session.roads.One_Way.Empty());
    ASSERT_TRUE(Choose(form->menus.Routes, form->menus.Create_a_New_Route));
    const AreaRecord& area = session.roads.Area[0];
    press(onPlan(area.Center_X, area.Center_Y));
    const auto harbor = static_cast<int16_t>(entryNamed("Harbor Lane"));
    const auto main = static_cast<int16_t>(entryNamed("Main Street"));
    const auto quarry = static_cast<int16_t>(entryNamed("Quarry Road"));
    press(onPlan(121.85, 37.275));  // Harbor Lane, between Canal Street and Main Street
    ASSERT_EQ(session.building.Work_Pts, (std::vector<int16_t>{harbor}));
    clickRow(c().T_list, rowNamed(c().T_list, "Main Street"));
    ASSERT_EQ(session.building.Work_Pts, (std::vector<int16_t>{harbor, main}));
    const std::vector<std::string> route = lines(c().R_list);

    // Back north to Canal Street: Harbor Lane runs south only.
    fake.dialogs.messages.clear();
    clickRow(c().T_list, rowNamed(c().T_list, "Canal Street"));
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Harbor Lane is one-way: it can't be ridden in this direction.");
    EXPECT_EQ(session.building.Work_Pts, (std::vector<int16_t>{harbor, main}));
    EXPECT_EQ(lines(c().R_list), route);

    // On south to Quarry Road, the way it runs.
    clickRow(c().T_list, rowNamed(c().T_list, "Quarry Road"));
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(session.building.Work_Pts, (std::vector<int16_t>{harbor, main, quarry}));
    EXPECT_EQ(lines(c().R_list).size(), route.size() + 1);
}

TEST_F(OsmOneWayWindowTest, AStoredRouteAgainstAOneWayStreetIsShownWithAWarning) {
    showRoute("WRONG1");
    ASSERT_EQ(fake.dialogs.messages.size(), 1u) << testing::PrintToString(titles());
    EXPECT_EQ(fake.dialogs.messages[0].text,
              "Harbor Lane is one-way, and this route rides it the wrong way.");
    EXPECT_EQ(session.Opt, kOptShow);
    EXPECT_TRUE(c().T_list->isVisible());
    EXPECT_GE(c().T_list->count(), 7);  // head, start, the leg and the finish
}

TEST_F(OsmOneWayWindowTest, ModifyingAStoredRouteAgainstAOneWayStreetLoadsItWithAWarning) {
    ASSERT_TRUE(modifyExisting());
    clickRoute("WRONG1");
    ASSERT_EQ(fake.dialogs.messages.size(), 1u) << testing::PrintToString(titles());
    EXPECT_EQ(fake.dialogs.messages[0].text,
              "Harbor Lane is one-way, and this route rides it the wrong way.");
    EXPECT_EQ(fake.dialogs.messages[0].title, "Modify_Route");
    EXPECT_EQ(session.building.Work_Pts.size(), 3u);  // the stored route, as it is
    EXPECT_TRUE(c().R_list->isVisible());
}
