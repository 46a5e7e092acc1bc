// Options > Units while a route is shown or modified: the list, the listing, the prediction panel and
// the top line follow the units chosen, the figures the rider left alone come back exactly, and the
// files keep miles and feet.
#include <QComboBox>
#include <QPushButton>
#include <QtTest/QTest>

#include "routes/ui/loop_form.h"
#include "routes_window_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class RouteUnitsTest : public RoutesWindowTest {
  protected:
    bool chooseUnits(UnitSystem units) {
        return Choose(form->menus.Units, form->menus.Units_choice[units == UnitSystem::Metric ? 1 : 0]);
    }
    Lines outputs() { return {text(c().HR_text), text(c().AS_text), text(c().RT_text), text(c().TT_text)}; }
    void typeInto(QLineEdit* box, const char* typed) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    }
    std::string routeLine(const std::string& number) {
        const int row = rowStarting(c().Route_list, number);
        return row < 0 ? std::string() : c().Route_list->item(row)->text().toStdString();
    }
};

TEST_F(RouteUnitsTest, ShownRouteReadsInKmAndBackInMiles) {
    const std::string routesBefore = home.read("ROUTES3.LIB");
    ASSERT_TRUE(chooseUnits(UnitSystem::Metric));
    showRoute("SKG032");
    EXPECT_EQ(text(c().Miles_label), "km");
    EXPECT_EQ(text(c().Climbing_label), "metres");
    EXPECT_EQ(text(c().HR_label), "Hilly-Ratio  (metres/km)");
    EXPECT_EQ(text(c().AS_label), "Average Speed (km/h)");
    EXPECT_EQ(text(c().Miles_text), "123.05");
    EXPECT_EQ(text(c().Climbing_text), "  1576.");
    // The same route predicts the same times as in miles; only the ratio and speed read metric.
    EXPECT_EQ(outputs(), (Lines{" 12.8", "23.53", "05:14", "06:58"}));
    const Lines listing = lines(c().T_list);
    ASSERT_EQ(listing.size(), 25u);
    EXPECT_EQ(listing[6], " 21.79    145.  1-Creamery Creek Road      ");
    EXPECT_EQ(listing.back(), "123.05   1576. 16-Skyline Boulevard        ");

    // A click on a listing line predicts up to it, in km.
    clickRow(c().T_list, 6);
    EXPECT_EQ(text(c().Miles_text), " 21.79");

    // A distance typed in km predicts by km; the last listing line is the whole route again.
    clickRow(c().T_list, 24);
    EXPECT_EQ(text(c().Miles_text), "123.05");
    typeInto(c().Miles_text, "100");
    EXPECT_EQ(text(c().HR_text), " 15.8");
    const Lines typedKm = outputs();

    // Back to miles: the typed figure converted, the climbing the rider left alone exactly as stored.
    ASSERT_TRUE(chooseUnits(UnitSystem::Imperial));
    EXPECT_EQ(text(c().Miles_label), "miles");
    EXPECT_EQ(text(c().Miles_text), " 62.14");
    EXPECT_EQ(text(c().Climbing_text), "  5169.");
    EXPECT_EQ(outputs()[2], typedKm[2]);
    EXPECT_EQ(lines(c().T_list)[6], " 13.54    476.  1-Creamery Creek Road      ");

    // Switched there and back untouched, the route's own figures come back to the digit.
    clickRow(c().T_list, 24);
    ASSERT_TRUE(chooseUnits(UnitSystem::Metric));
    ASSERT_TRUE(chooseUnits(UnitSystem::Imperial));
    EXPECT_EQ(text(c().Miles_text), " 76.46");
    EXPECT_EQ(outputs(), (Lines{" 67.6", "14.62", "05:14", "06:58"}));

    // The list behind Select reads km after a switch made while the route was shown.
    const std::string milesLine = routeLine("SKG032");
    ASSERT_TRUE(chooseUnits(UnitSystem::Metric));
    QTest::mouseClick(c().Select_button, Qt::LeftButton);
    ASSERT_TRUE(c().Route_list->isVisible());
    EXPECT_EQ(milesLine.substr(0, 19), "SKG032  76.5  5169 ");
    EXPECT_EQ(routeLine("SKG032").substr(0, 19), "SKG032 123.1  1576 ");

    QTest::mouseClick(c().End_button, Qt::LeftButton);
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    EXPECT_TRUE(form->programEnded());
    EXPECT_NE(home.read("RWv30.INI").find("Units= metric"), std::string::npos);
    EXPECT_EQ(home.read("ROUTES3.LIB"), routesBefore);
}

TEST_F(RouteUnitsTest, RouteBeingModifiedFollowsTheUnits) {
    ASSERT_TRUE(modifyExisting());
    clickRoute("SKG032");
    ASSERT_EQ(session.Opt, kOptCreate);
    EXPECT_EQ(text(c().Label1), "You have gone  76.46 miles,   5169. ft");
    const Lines milesList = lines(c().R_list);
    const Lines milesCrossroads = lines(c().T_list);

    ASSERT_TRUE(chooseUnits(UnitSystem::Metric));
    EXPECT_EQ(text(c().Label1), "You have gone 123.05 km,   1576. m");
    const Lines kmList = lines(c().R_list);
    ASSERT_EQ(kmList.size(), milesList.size());
    EXPECT_EQ(kmList.back(), "123.05   1576. 16-Skyline Boulevard        ");
    EXPECT_EQ(kmList.front(), milesList.front()) << "the head lines have no figures";
    ASSERT_EQ(lines(c().T_list).size(), milesCrossroads.size());

    ASSERT_TRUE(chooseUnits(UnitSystem::Imperial));
    EXPECT_EQ(lines(c().R_list), milesList);
    EXPECT_EQ(lines(c().T_list), milesCrossroads);
    EXPECT_EQ(text(c().Label1), "You have gone  76.46 miles,   5169. ft");
}

// The loop window asks in km and metres, says its limits and figures in them, and a distance typed in
// km reads in miles once the rider goes back to them.
TEST_F(RouteUnitsTest, LoopWindowAsksAndAnswersInTheUnitsChosen) {
    ASSERT_TRUE(chooseUnits(UnitSystem::Metric));
    ASSERT_TRUE(Choose(form->menus.Routes, form->menus.Suggest_a_Loop));
    auto* loops = form->findChild<Loop_Form*>();
    ASSERT_NE(loops, nullptr);
    EXPECT_EQ(text(loops->Miles_label), "Distance (km)");
    EXPECT_EQ(text(loops->Feet_label), "Climbing (m)");
    loops->Start_combo->setCurrentText("44:30");
    loops->Miles_text->setText("2000");
    QTest::mouseClick(loops->Find_button, Qt::LeftButton);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text,
              "Give the distance of the loop in km, above 0 and at most 1609.");
    loops->Miles_text->setText("1500");
    QTest::mouseClick(loops->Find_button, Qt::LeftButton);
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_NE(fake.dialogs.messages[1].text.find(" km away; a loop of 1500 km does not fit the region."),
              std::string::npos)
        << fake.dialogs.messages[1].text;

    loops->Miles_text->setText("48");
    QTest::mouseClick(loops->Find_button, Qt::LeftButton);
    const std::string figures = text(loops->Figures_label);
    ASSERT_EQ(figures.rfind("Loop 1 of 3: ", 0), 0u) << figures;
    EXPECT_NE(figures.find(" km, "), std::string::npos) << figures;
    EXPECT_NE(figures.find(" m climbing, "), std::string::npos) << figures;
    EXPECT_EQ(figures.find("miles"), std::string::npos) << figures;
    QTest::mouseClick(loops->Cancel_button, Qt::LeftButton);

    ASSERT_TRUE(chooseUnits(UnitSystem::Imperial));
    ASSERT_TRUE(Choose(form->menus.Routes, form->menus.Suggest_a_Loop));
    EXPECT_EQ(text(loops->Miles_label), "Miles");
    EXPECT_EQ(text(loops->Miles_text), "29.8");
    QTest::mouseClick(loops->Cancel_button, Qt::LeftButton);
}

}  // namespace
