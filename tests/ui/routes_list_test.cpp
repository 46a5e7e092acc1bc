// The route list of "Show Existing Route" and "Modify Existing Route": filters, sorting, type-ahead.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "routes_window_fixture.h"

namespace {

using Numbers = std::vector<std::string>;

TEST_F(RoutesWindowTest, ShowListsEveryRouteByMileageWithItsHeader) {
    ASSERT_TRUE(showExisting());
    EXPECT_EQ(session.Opt, kOptShow);
    EXPECT_EQ(session.Opt_Step, 2);
    EXPECT_EQ(session.helpKey, "Show");
    EXPECT_EQ(text(c().Label1), "Select a Route to Show - ");
    EXPECT_EQ(text(c().Label2), "");
    EXPECT_TRUE(c().Route_list->isVisible());
    EXPECT_TRUE(c().Routes_frame->isVisible());
    EXPECT_TRUE(c().End_button->isVisible());
    EXPECT_FALSE(c().F_list->isVisible());
    EXPECT_FALSE(form->menus.Routes->menuAction()->isEnabled());
    const auto shown = lines(c().Route_list);
    ASSERT_EQ(shown.size(), 29u);
    EXPECT_EQ(shown[0], "< List of Routes, total =  28 >");
    EXPECT_EQ(shown[1], "OKC011  14.7  1213 Loop out Wagon Wheel Way, home by Sunrise Mountain Road" +
                            std::string(25, ' '));
    EXPECT_EQ(shown.back().substr(0, 18), "HBV032  90.6  5236");
}

struct SortCase {
    const char* name;
    int sortOption;  // Sort_opt index
    bool reverse;
    const char* first;
    const char* last;
};

class RouteListSort : public RoutesWindowTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(RouteListSort, OrdersTheListAtOnce) {
    const SortCase& k = GetParam();
    ASSERT_TRUE(showExisting());
    QTest::mouseClick(c().Sort_opt[static_cast<size_t>(k.sortOption)], Qt::LeftButton);
    if (k.reverse) QTest::mouseClick(c().Sort_check, Qt::LeftButton);
    const Numbers numbers = listedNumbers();
    ASSERT_EQ(numbers.size(), 28u);
    EXPECT_EQ(numbers.front(), k.first);
    EXPECT_EQ(numbers.back(), k.last);
    EXPECT_EQ(session.Opt_Step, 2);
    EXPECT_EQ(lines(c().Route_list)[0], "< List of Routes, total =  28 >");
}

INSTANTIATE_TEST_SUITE_P(Keys, RouteListSort,
                         ::testing::Values(SortCase{"Mileage", 0, false, "OKC011", "HBV032"},
                                           SortCase{"MileageReversed", 0, true, "HBV032", "OKC011"},
                                           SortCase{"Climbing", 1, false, "GCB021", "HBV032"},
                                           SortCase{"ClimbingReversed", 1, true, "HBV032", "GCB021"},
                                           SortCase{"Number", 2, false, "ALV010", "SKG043"},
                                           SortCase{"NumberReversed", 2, true, "SKG043", "ALV010"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(RoutesWindowTest, IncludeARoadListsTheRoutesOverThePickedRoad) {
    ASSERT_TRUE(showExisting());
    QTest::mouseClick(c().Routes_opt[1], Qt::LeftButton);
    EXPECT_TRUE(c().F_list->isVisible());
    EXPECT_TRUE(c().Routes_Text->isVisible());
    EXPECT_EQ(listedNumbers().size(), 28u);  // the list waits for a road
    const auto roads = lines(c().F_list);
    ASSERT_GT(roads.size(), 90u);
    EXPECT_EQ(roads[0], "< Available Roads >");
    EXPECT_EQ(roads[1], "Alder Beach Road" + std::string(13, ' ') + "46");
    // Olive Grade is ridden as a second crossing (-65) by FHS032.
    clickRow(c().F_list, rowStarting(c().F_list, "Olive Grade"));
    EXPECT_EQ(listedNumbers(), (Numbers{"FHS032", "SKG010", "GCB032"}));
    EXPECT_EQ(lines(c().Route_list)[0], "< List of Routes, total =   3 >");
    // The header is no choice.
    clickRow(c().F_list, 0);
    EXPECT_EQ(listedNumbers(), (Numbers{"FHS032", "SKG010", "GCB032"}));
    // Sorting keeps the road.
    QTest::mouseClick(c().Sort_opt[1], Qt::LeftButton);
    QTest::mouseClick(c().Sort_check, Qt::LeftButton);
    EXPECT_EQ(listedNumbers(), (Numbers{"GCB032", "SKG010", "FHS032"}));
}

TEST_F(RoutesWindowTest, StartLocationListsTheRoutesFromThere) {
    ASSERT_TRUE(showExisting());
    QTest::mouseClick(c().Routes_opt[2], Qt::LeftButton);
    const auto starts = lines(c().F_list);
    EXPECT_EQ(starts,
              (Numbers{"< Start Locations >", "ALV  Alder Valley Library", "FHS  Foothill Community Center",
                       "GCB  Gull Cove Beach Lot", "HBV  Harbor Village Station", "MDT  Madrone Town Plaza",
                       "OKC  Oak Canyon Fire Station", "SKG  Skyline Gap Vista Lot"}));
    clickRow(c().F_list, rowStarting(c().F_list, "SKG"));
    EXPECT_EQ(listedNumbers(), (Numbers{"SKG021", "SKG043", "SKG010", "SKG032"}));
    // Back to all routes: the choices go away and every route is listed again.
    QTest::mouseClick(c().Routes_opt[0], Qt::LeftButton);
    EXPECT_FALSE(c().F_list->isVisible());
    EXPECT_FALSE(c().Routes_Text->isVisible());
    EXPECT_EQ(listedNumbers().size(), 28u);
}

TEST_F(RoutesWindowTest, ChangingTheFilterKindStartsAFreshChoice) {
    ASSERT_TRUE(showExisting());
    QTest::mouseClick(c().Routes_opt[2], Qt::LeftButton);
    clickRow(c().F_list, rowStarting(c().F_list, "SKG"));
    QTest::mouseClick(c().Routes_opt[1], Qt::LeftButton);
    QTest::mouseClick(c().Routes_opt[2], Qt::LeftButton);
    // No start picked yet: a new sort lists nothing rather than the routes of a start not shown as picked.
    QTest::mouseClick(c().Sort_opt[2], Qt::LeftButton);
    EXPECT_EQ(lines(c().Route_list), (Numbers{"< List of Routes, total =   0 >"}));
}

// Each key searches F_list before it reaches the box; the route list follows the line found.
struct TypeAheadStep {
    int key;           // a letter, or Qt::Key_Backspace
    const char* box;   // Routes_Text afterwards
    const char* road;  // the selected F_list line begins so
    Numbers routes;
};

TEST_F(RoutesWindowTest, TypeAheadFollowsEachKey) {
    ASSERT_TRUE(showExisting());
    QTest::mouseClick(c().Routes_opt[1], Qt::LeftButton);
    const std::vector<TypeAheadStep> steps = {
        {Qt::Key_B, "b", "Bald Knob Avenue", {"MDT043", "MDT032", "HBV032"}},
        // No road begins with "BR": nothing changes.
        {Qt::Key_R, "br", "Bald Knob Avenue", {"MDT043", "MDT032", "HBV032"}},
        {Qt::Key_Backspace, "b", "Bald Knob Avenue", {"MDT043", "MDT032", "HBV032"}},
        {Qt::Key_L, "bl", "Black Oak Road", {"HBV043", "HBV032"}},
    };
    for (const TypeAheadStep& step : steps) {
        SCOPED_TRACE(step.box);
        QTest::keyClick(c().Routes_Text, static_cast<Qt::Key>(step.key));
        EXPECT_EQ(text(c().Routes_Text), step.box);
        const int row = c().F_list->currentRow();
        ASSERT_GT(row, 0);
        EXPECT_EQ(c().F_list->item(row)->text().toStdString().rfind(step.road, 0), 0u);
        // The line above the one found is the top line.
        EXPECT_EQ(c().F_list->indexAt(QPoint(2, 2)).row(), row - 1);
        EXPECT_EQ(listedNumbers(), step.routes);
    }
    // Emptying the box finds the header, which chooses nothing.
    QTest::keyClick(c().Routes_Text, Qt::Key_Backspace);
    QTest::keyClick(c().Routes_Text, Qt::Key_Backspace);
    EXPECT_EQ(c().F_list->currentRow(), 0);
    EXPECT_EQ(listedNumbers(), (Numbers{"MDT043", "MDT032", "HBV032"}));
}

TEST_F(RoutesWindowTest, TheHeaderLineTracesNothingAndTheListStaysUsable) {
    ASSERT_TRUE(showExisting());
    clickRow(c().Route_list, 0);
    EXPECT_FALSE(c().T_list->isVisible());
    EXPECT_TRUE(c().Route_list->isVisible());
    EXPECT_EQ(session.Opt_Step, 2);
    // The keyboard serves as well: down to the first route, Enter.
    QTest::keyClick(c().Route_list, Qt::Key_Down);
    QTest::keyClick(c().Route_list, Qt::Key_Return);
    EXPECT_TRUE(c().T_list->isVisible());
    EXPECT_EQ(lines(c().T_list)[0], "Route number OKC011");
}

TEST_F(RoutesWindowTest, ModifyHandsTheClickedRouteToTheRouteBuilder) {
    ASSERT_TRUE(modifyExisting());
    EXPECT_EQ(text(c().Label1), "Select a Route to Modify - ");
    int stepSeen = 0;
    std::string lineSeen;
    form->hooks.Modify_route = [&] {
        stepSeen = session.Opt_Step;
        lineSeen = c().Route_list->currentItem()->text().left(6).toStdString();
    };
    clickRoute("ALV022");
    EXPECT_EQ(stepSeen, 3);
    EXPECT_EQ(lineSeen, "ALV022");

    // Show after an abandoned modification shows routes.
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    stepSeen = 0;
    showRoute("ALV022");
    EXPECT_EQ(stepSeen, 0);
}

// The list takes the keyboard as it opens, from the menu and again from a shown route's Select: arrows
// and Enter work at once, without a click into the list first.
TEST_F(RoutesWindowTest, TheListTakesTheKeyboardAsItOpens) {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The keys go where the window sends them: to the widget with the focus.
    const auto key = [](Qt::Key k) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, k);
    };
    ASSERT_TRUE(showExisting());
    EXPECT_EQ(QApplication::focusWidget(), c().Route_list);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_TRUE(c().T_list->isVisible());
    EXPECT_EQ(lines(c().T_list)[0], "Route number OKC011");

    QTest::mouseClick(c().Select_button, Qt::LeftButton);
    ASSERT_TRUE(c().Route_list->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), c().Route_list);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_TRUE(c().T_list->isVisible());
    EXPECT_EQ(lines(c().T_list)[0].substr(0, 13), "Route number ");
    EXPECT_NE(lines(c().T_list)[0], "Route number OKC011");
}

}  // namespace
