// A region built from the hand-made OpenStreetMap extract opens in the window without a message, and a
// route built on it by pointing is saved, shown with its predictions and printed, as on the example.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMouseEvent>
#include <QTimer>
#include <filesystem>

#include "app/settings_file.h"
#include "common/numtext.h"
#include "hgt_fixture.h"
#include "osm/extract_reader.h"
#include "osm/region_builder.h"
#include "platform/picture_box.h"
#include "roads/road_file_writer.h"
#include "routes/ui/save_route_form.h"
#include "routes_window_fixture.h"
#include "sheets/ui/hard_form.h"
#include "views/scaling.h"

namespace {

class OsmRegionWindowTest : public RoutesWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        TempDir dem;
        dem.write("N37W122.hgt", hgt_fixture::TileBytes(hgt_fixture::RegionPlane));
        std::string error;
        auto input = ReadExtract(std::string(RW_TEST_DATA) + "/osm/region.osm", error);
        ASSERT_TRUE(input) << error;
        ElevationSource tiles(dem.str());
        const RegionImport r = BuildRegion(std::move(*input), std::nullopt, tiles);
        ASSERT_EQ(r.error, "");
        // What rwtool import-osm leaves in a new folder.
        home.write("ROADS3a.LIB", RoadsAText(r.db));
        home.write("ROADS3b.LIB", RoadsBText(r.db));
        home.write("START.LIB", StartFileText(r.db));
        home.write("RWv30.INI", IniFileText(Settings()));
        home.write("ROUTES3.LIB", "");
        startProgram();
    }

    int entryNamed(const std::string& name) const {
        for (int n : session.roads.Road_List)
            if (Trim(session.roads.Road[static_cast<size_t>(n)].Name) == name) return n;
        return 0;
    }
    QPoint onPlan(double x, double y) const {
        const double tpp = form->TwipsPerPixel();
        return QPoint(static_cast<int>(std::lround(To_Plan_X(session.views, x) / tpp)),
                      static_cast<int>(std::lround(To_Plan_Y(session.views, y) / tpp)));
    }
    void hover(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, c().Plan->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(c().Plan, &move);
    }
    void press(QPoint at) {
        hover(at);
        QTest::mousePress(c().Plan, Qt::LeftButton, {}, at);
        QTest::mouseRelease(c().Plan, Qt::LeftButton, {}, at);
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

    QTest::mouseClick(c().End_button, Qt::LeftButton);
    auto* save = form->findChild<Save_Route_Form*>();
    ASSERT_TRUE(save && save->isVisible());
    save->Title_Text->setText("River and Main");
    QTest::mouseClick(save->Yes_button, Qt::LeftButton);
    ASSERT_EQ(session.routes.Route_Count(), 1);
    EXPECT_EQ(session.Opt, kOptShow);
    for (const QLineEdit* box : {c().HR_text, c().AS_text, c().RT_text, c().TT_text})
        EXPECT_FALSE(text(box).empty());

    fake.dialogs.messages.clear();
    QTimer::singleShot(0, [&] {
        auto* sheet = form->findChild<Hard_Form*>("Hard_Form");
        ASSERT_NE(sheet, nullptr);
        sheet->Hard_Type_Option[0]->click();
        sheet->Hard_Plot_Button->click();
        sheet->Hard_Cancel_Button->click();
    });
    c().Plot_button->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(fake.dialogs.messages.empty());
    const std::string said = fake.dialogs.messages.back().text;
    ASSERT_EQ(said.rfind("The printout was written to\n", 0), 0u) << said;
    EXPECT_TRUE(std::filesystem::exists(said.substr(said.find('\n') + 1)));
}
