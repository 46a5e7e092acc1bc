// A region built from the hand-made OpenStreetMap extract opens in the window without a message, and a
// route built on it by pointing is saved, shown with its predictions and printed, as on the example.
#include <QLineEdit>
#include <filesystem>

#include "hgt_fixture.h"
#include "osm/extract_reader.h"
#include "osm_window_fixture.h"
#include "outcome_check.h"

namespace {

class OsmRegionWindowTest : public OsmWindowTest {
  protected:
    void SetUp() override {
        OsmWindowTest::SetUp();
        TempDir dem;
        dem.write("N37W122.hgt", hgt_fixture::TileBytes(hgt_fixture::RegionPlane));
        auto input = ReadExtract(std::string(RW_TEST_DATA) + "/osm/region.osm");
        ASSERT_TRUE(Done(input));
        ElevationSource tiles(dem.str());
        openImported(BuildRegion(std::move(input.value()), std::nullopt, tiles));
    }
};

}  // namespace

TEST_F(OsmRegionWindowTest, ARouteBuiltByPointingIsSavedShownPredictedAndPrinted) {
    EXPECT_TRUE(fake.dialogs.messages.empty()) << testing::PrintToString(titles());
    ASSERT_EQ(session.roads.Area_Count(), 1);
    ASSERT_TRUE(Choose(form->menus.Routes, form->menus.Create_a_New_Route));
    const AreaRecord& area = session.roads.Area[0];
    press(onPlan(area.Center_X, area.Center_Y));
    // River Road, half-way along its eastward stretch.
    const int river = entryNamed("River Road"), main = entryNamed("Main Street");
    ASSERT_NE(river, 0);
    press(onPlan(121.775, 37.2));
    // Its first meeting with Main Street, then its second, where the route turns onto Main Street and
    // goes west to the ridge road.
    clickRow(c().T_list, 1);
    clickRow(c().T_list, 2);
    ASSERT_EQ(session.building.Work_Pts,
              (std::vector<int16_t>{static_cast<int16_t>(river), static_cast<int16_t>(main),
                                    static_cast<int16_t>(-main)}));
    clickRow(c().T_list, rowStarting(c().T_list, "  5.50  2493  Old Ridge Mtn Lookout Rd"));
    // 590.6 ft of rises on the tile's plane, less the smoothing of the profile where the road turns.
    EXPECT_EQ(text(c().Label1), "You have gone  15.16 miles,    589. ft");

    saveRoute("River and Main");
    ASSERT_EQ(session.routes.Route_Count(), 1);
    EXPECT_EQ(session.Opt, kOptShow);
    for (const QLineEdit* box : {c().HR_text, c().AS_text, c().RT_text, c().TT_text})
        EXPECT_FALSE(text(box).empty());

    const std::string said = printPlanSheet();
    ASSERT_EQ(said.rfind("The printout was written to\n", 0), 0u) << said;
    EXPECT_TRUE(std::filesystem::exists(said.substr(said.find('\n') + 1)));
}
