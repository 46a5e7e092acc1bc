// Building a route by pointing on the example region, as a rider does: area, start road, crossroads on
// the plan and in the crossroad listing, Undo, Reverse, End and the Save Route window, then Exit writes
// the routes file and the saved route traces to the same track.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

#include "common/numtext.h"
#include "common/textfile.h"
#include "platform/picture_box.h"
#include "routes/road_graph.h"
#include "routes/route_picking.h"
#include "routes/route_to_here.h"
#include "routes/routes_file.h"
#include "routes/tracing.h"
#include "routes/ui/route_build.h"
#include "routes/ui/routes_controllers.h"
#include "routes/ui/save_route_form.h"
#include "routes/way_finder.h"
#include "routes_window_fixture.h"
#include "views/track_extents.h"

namespace {

class RouteBuildTest : public RoutesWindowTest {
  protected:
    bool createNew() { return Choose(form->menus.Routes, form->menus.Create_a_New_Route); }
    Save_Route_Form* saveForm() { return form->findChild<Save_Route_Form*>(); }

    // Where a map position is on the plan now, in pixels.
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
    // The middle point of a road, away from its crossroads.
    QPoint middleOf(int road) const {
        const RoadEntry& r = session.roads.Road[static_cast<size_t>(road)];
        const Road_Point& p = r.Point((r.Npts() + 1) / 2);
        return onPlan(p.X, p.Y);
    }
    // The first road of area k that has crossroads to choose from.
    int roadOfArea(int k) const {
        for (int n : session.roads.Area[static_cast<size_t>(k - 1)].Roads)
            if (session.roads.ValidEntry(n) &&
                CrossroadPoints(session.roads.Road[static_cast<size_t>(n)]).size() >= 3)
                return n;
        return 0;
    }
    void chooseArea(int k) {
        const AreaRecord& a = session.roads.Area[static_cast<size_t>(k - 1)];
        press(onPlan(a.Center_X, a.Center_Y));
    }
    // Area 1, its first road, and the first crossroad: the builder waits for the next crossroad.
    int startBuilding() {
        EXPECT_TRUE(createNew());
        chooseArea(1);
        const int road = roadOfArea(1);
        EXPECT_NE(road, 0);
        hover(middleOf(road));
        press(middleOf(road));
        clickRow(c().T_list, 1);
        return road;
    }
};

}  // namespace

TEST_F(RouteBuildTest, TheOverviewFollowsTheCursorAndNeverLetsTheNameLeaveThePlan) {
    ASSERT_TRUE(createNew());
    EXPECT_EQ(session.Opt, kOptCreate);
    EXPECT_EQ(session.Opt_Step, 2);
    EXPECT_EQ(text(c().Label1), "Move cursor to select an area.");
    EXPECT_EQ(text(c().Label2), "Click mouse to select.");
    EXPECT_FALSE(c().Undo_button->isEnabled());
    EXPECT_EQ(c().Select_button->text().toStdString(), "Reverse");
    const AreaRecord& a = session.roads.Area[1];
    hover(onPlan(a.Center_X, a.Center_Y));
    EXPECT_EQ(text(c().Title_box),
              Str(static_cast<double>(a.Roads.size())) + " roads in " + TrimRight(a.Name) + " area.");
    // At the bottom right corner the name stays inside.
    hover(QPoint(c().Plan->width() - 1, c().Plan->height() - 1));
    EXPECT_TRUE(c().PopUp->isVisible());
    EXPECT_LE(c().PopUp->geometry().right(), c().Plan->width());
    EXPECT_LE(c().PopUp->geometry().bottom(), c().Plan->height());
    // End before anything is chosen drops the option.
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    EXPECT_EQ(session.Opt, kOptNone);
}

TEST_F(RouteBuildTest, AreaStartRoadAndCrossroadsGrowTheRoute) {
    ASSERT_TRUE(createNew());
    chooseArea(1);
    EXPECT_EQ(session.Opt_Step, 4);
    EXPECT_EQ(text(c().Label2), "Move cursor to select starting road.");
    const int road = roadOfArea(1);
    hover(middleOf(road));
    EXPECT_EQ(text(c().Title_box), TrimRight(session.roads.Road[static_cast<size_t>(road)].Name));
    press(middleOf(road));
    EXPECT_EQ(session.Opt_Step, 6);
    EXPECT_TRUE(c().T_list->isVisible());
    EXPECT_EQ(c().T_list->item(0)->text().toStdString(),
              "< Crossroads for " + session.roads.Road[static_cast<size_t>(road)].Name + " >");
    EXPECT_EQ(text(c().Label2), "Select a Crossroad to start at - ");

    clickRow(c().T_list, 1);
    EXPECT_EQ(session.Opt_Step, 8);
    EXPECT_EQ(session.building.Work_Count(), 2);
    EXPECT_EQ(text(c().Label2), "Select the next Crossroad, or End - ");
    // Hovering over the plan highlights the nearest crossroad's line; a click chooses it.
    const int before = session.building.Work_Count();
    const RoadEntry& r = session.roads.Road[static_cast<size_t>(session.track.Cur_Road)];
    const std::vector<int> crossroads = CrossroadPoints(r);
    const Road_Point& last = r.Point(crossroads.back());
    press(onPlan(last.X, last.Y));
    EXPECT_EQ(session.building.Work_Count(), before + 1);
    EXPECT_GT(TrackPointCount(session.track), 1);
    EXPECT_EQ(c().R_list->count(), 6);
    EXPECT_NE(text(c().Label1).find("You have gone"), std::string::npos);
    EXPECT_TRUE(c().Select_button->isEnabled());
}

TEST_F(RouteBuildTest, UndoStepsBackThroughEveryStep) {
    const int road = startBuilding();
    clickRow(c().T_list, 3);
    const int count = session.building.Work_Count();
    ASSERT_EQ(count, 3);
    QTest::mouseClick(c().Undo_button, Qt::LeftButton);
    EXPECT_EQ(session.building.Work_Count(), 2);
    EXPECT_EQ(session.Opt_Step, 8);
    EXPECT_EQ(TrackPointCount(session.track), 1);
    QTest::mouseClick(c().Undo_button, Qt::LeftButton);  // back to choosing the start crossroad
    EXPECT_EQ(session.Opt_Step, 6);
    EXPECT_EQ(c().T_list->item(0)->text().toStdString(),
              "< Crossroads for " + session.roads.Road[static_cast<size_t>(road)].Name + " >");
    QTest::mouseClick(c().Undo_button, Qt::LeftButton);  // back to choosing the start road
    EXPECT_EQ(session.Opt_Step, 4);
    EXPECT_FALSE(c().T_list->isVisible());
    QTest::mouseClick(c().Undo_button, Qt::LeftButton);  // back to the areas
    EXPECT_EQ(session.Opt_Step, 2);
    EXPECT_FALSE(c().Undo_button->isEnabled());
}

TEST_F(RouteBuildTest, BuiltRouteIsSavedShownWrittenAndTracesTheSame) {
    startBuilding();
    clickRow(c().T_list, 3);
    clickRow(c().T_list, 1);
    const std::vector<int16_t> work = session.building.Work_Pts;
    const float miles = session.track.P[static_cast<size_t>(session.track.Track_Npts)].Cum_Dist;
    const float climb = session.track.Track_Climb;

    // Reverse twice gives back the route.
    QTest::mouseClick(c().Select_button, Qt::LeftButton);
    QTest::mouseClick(c().Select_button, Qt::LeftButton);
    EXPECT_EQ(session.building.Work_Pts, work);

    QTest::mouseClick(c().End_button, Qt::LeftButton);
    ASSERT_TRUE(saveForm()->isVisible());
    EXPECT_EQ(saveForm()->Route_Num_Text->text().toStdString(), "AAA001");
    EXPECT_NE(text(c().Label1).find("This route is"), std::string::npos);
    // A number in use is refused and the route kept.
    saveForm()->Route_Num_Text->setText(QString::fromStdString(TrimRight(session.routes.At(1).Number)));
    saveForm()->Title_Text->setText("Pointed out");
    QTest::mouseClick(saveForm()->Yes_button, Qt::LeftButton);
    ASSERT_FALSE(fake.dialogs.messages.empty());
    EXPECT_NE(fake.dialogs.messages.back().text.find("is already used"), std::string::npos);
    EXPECT_EQ(session.Opt, kOptCreate);
    EXPECT_EQ(session.building.Work_Pts, work);

    const int before = session.routes.Route_Count();
    saveForm()->Route_Num_Text->setText("AAA001");
    QTest::mouseClick(saveForm()->Yes_button, Qt::LeftButton);
    ASSERT_EQ(session.routes.Route_Count(), before + 1);
    EXPECT_FALSE(saveForm()->isVisible());
    EXPECT_EQ(session.Opt, kOptShow);
    EXPECT_EQ(c().Route_list->item(0)->text().toStdString(), "< Available Routes >");
    EXPECT_EQ(c().Route_list->currentRow(), before + 1);
    EXPECT_TRUE(c().T_list->isVisible());
    EXPECT_EQ(session.Routes_Changed, 1);

    // Exit writes the routes file (no backup); read back, the route traces to the same figures.
    fake.dialogs.answers = {MsgAnswer::No};
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    const auto lines = ReadTextLines(home.file("ROUTES3.LIB"));
    ASSERT_TRUE(lines);
    const auto parsed = ParseRoutesLines(*lines);
    ASSERT_TRUE(parsed.ok());
    const Route* saved = nullptr;
    for (const Route& r : parsed.value())
        if (r.Number == "AAA001") saved = &r;
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(TrimRight(saved->Title), "Pointed out");
    std::vector<int16_t> stored = work;
    stored.push_back(9999);
    EXPECT_EQ(saved->Pts, stored);
    TrackState track;
    ASSERT_TRUE(TraceRoutePoints(session.roads, track, saved->Pts, "AAA001").traced);
    EXPECT_FLOAT_EQ(track.P[static_cast<size_t>(track.Track_Npts)].Cum_Dist, miles);
    EXPECT_FLOAT_EQ(track.Track_Climb, climb);
}

TEST_F(RouteBuildTest, SavedRouteIsOnDiskAndReadyForTheBikeWhenTheSaveAnswers) {
    const std::string original = home.read("ROUTES3.LIB");
    const auto savedRoutes = [&] {
        const auto lines = ReadTextLines(home.file("ROUTES3.LIB"));
        EXPECT_TRUE(lines);
        std::vector<std::string> numbers;
        for (const Route& r : ParseRoutesLines(lines ? *lines : std::vector<std::string>{}).value_or({}))
            numbers.push_back(TrimRight(r.Number));
        return numbers;
    };
    const auto buildAndSave = [&](const char* number) {
        startBuilding();
        clickRow(c().T_list, 3);
        QTest::mouseClick(c().End_button, Qt::LeftButton);
        ASSERT_TRUE(saveForm()->isVisible());
        saveForm()->Route_Num_Text->setText(number);
        QTest::mouseClick(saveForm()->Yes_button, Qt::LeftButton);
        ASSERT_EQ(session.Opt, kOptShow);
        const QPushButton* gps = form->findChild<QPushButton*>("Bike_button");
        ASSERT_NE(gps, nullptr);
        EXPECT_TRUE(gps->isVisible());  // the new route can go to the bike computer at once
        QTest::mouseClick(c().End_button, Qt::LeftButton);
    };
    buildAndSave("CRA001");
    // What a crash now would leave: the file as written, read afresh.
    std::vector<std::string> numbers = savedRoutes();
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), "CRA001"), numbers.end());
    EXPECT_TRUE(fake.dialogs.messages.empty());  // no backup question at every save
    buildAndSave("CRA002");
    numbers = savedRoutes();
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), "CRA001"), numbers.end());
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), "CRA002"), numbers.end());

    // Leaving still asks; Yes backs up the file as it was before this run changed it.
    fake.dialogs.answers = {MsgAnswer::Yes};
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_TRUE(form->programEnded());
    EXPECT_EQ(home.read("ROUTES3.BAK"), original);
    EXPECT_EQ(savedRoutes(), numbers);
}

TEST_F(RouteBuildTest, ModifiedRouteSavesAsNewAndLeavesTheOriginal) {
    const std::string original = home.read("ROUTES3.LIB");
    ASSERT_TRUE(modifyExisting());
    const std::string number = TrimRight(session.routes.At(1).Number);
    clickRoute(number);
    ASSERT_EQ(session.Opt, kOptCreate);
    EXPECT_EQ(session.Opt_Step, 8);
    EXPECT_EQ(text(c().Label2), "Select the next Crossroad, Undo, or End - ");
    EXPECT_EQ(session.building.Work_Count(), session.routes.At(1).Npts() - 1);
    QTest::mouseClick(c().Undo_button, Qt::LeftButton);
    EXPECT_EQ(session.building.Work_Count(), session.routes.At(1).Npts() - 2);

    QTest::mouseClick(c().End_button, Qt::LeftButton);
    saveForm()->Title_Text->setText("Shorter");
    QTest::mouseClick(saveForm()->Yes_button, Qt::LeftButton);
    EXPECT_EQ(session.Opt, kOptShow);
    fake.dialogs.answers = {MsgAnswer::No};
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    // The original route's lines are in the new file exactly as they were.
    const std::string written = home.read("ROUTES3.LIB");
    const size_t at = original.find(session.routes.At(1).Title);
    ASSERT_NE(at, std::string::npos);
    const size_t end = original.find("\r\n", original.find("\r\n", at) + 2);
    EXPECT_NE(written.find(original.substr(at, end - at)), std::string::npos);
    EXPECT_NE(written.find("Shorter"), std::string::npos);
}

TEST_F(RouteBuildTest, SelectWorksAfterACreationEndedWithoutARoute) {
    const struct {
        const char* name;
        bool area, undoToStart;
    } ways[] = {{"End at once", false, false},
                {"End after choosing an area", true, false},
                {"End after Undo back to the start", false, true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        if (way.undoToStart) {
            startBuilding();
            for (int i = 0; i < 10 && session.Opt_Step != 2; ++i)
                QTest::mouseClick(c().Undo_button, Qt::LeftButton);
            ASSERT_EQ(session.Opt_Step, 2);
        } else {
            ASSERT_TRUE(createNew());
            if (way.area) chooseArea(1);
        }
        QTest::mouseClick(c().End_button, Qt::LeftButton);
        ASSERT_EQ(session.Opt, kOptNone);
        showRoute("SKG010");
        EXPECT_EQ(c().Select_button->text().toStdString(), "Select");
        EXPECT_TRUE(c().Select_button->isEnabled());
        QTest::mouseClick(c().Select_button, Qt::LeftButton);
        EXPECT_TRUE(c().Route_list->isVisible());
        QTest::mouseClick(c().End_button, Qt::LeftButton);
    }
}

TEST_F(RouteBuildTest, ModifyShowsTheTitleOfTheRouteItModifies) {
    showRoute("SKG010");
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    ASSERT_TRUE(modifyExisting());
    clickRoute("HBV010");
    ASSERT_EQ(session.Opt, kOptCreate);
    int hbv = 0;
    for (int k = 1; k <= session.routes.Route_Count(); ++k)
        if (session.routes.At(k).Number == "HBV010") hbv = k;
    ASSERT_NE(hbv, 0);
    EXPECT_EQ(text(c().Title_box), TrimRight(session.routes.At(hbv).Title));
}

TEST_F(RouteBuildTest, NoDropsTheRouteAndCancelGoesOnBuilding) {
    startBuilding();
    clickRow(c().T_list, 3);
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    QTest::mouseClick(saveForm()->Cancel_button, Qt::LeftButton);
    EXPECT_EQ(session.Opt_Step, 8);
    EXPECT_EQ(session.building.Work_Count(), 3);
    const int routes = session.routes.Route_Count();
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    QTest::mouseClick(saveForm()->No_button, Qt::LeftButton);
    EXPECT_EQ(session.Opt, kOptNone);
    EXPECT_EQ(session.routes.Route_Count(), routes);
    EXPECT_TRUE(form->menus.Routes->menuAction()->isEnabled());
}

// Route to here: with the "To here" button down, a click anywhere on the plan adds the way along the
// roads to the crossroad nearest it. Undo takes a whole leg back, the preference chosen in its menu is
// kept in the settings file, and the saved route traces to the figures the window showed.
TEST_F(RouteBuildTest, RouteToHereAddsWholeLegsUndoTakesOneBackAndTheSavedRouteTraces) {
    startBuilding();
    auto* toHere = form->findChild<QToolButton*>("ToHere_button");
    ASSERT_NE(toHere, nullptr);
    EXPECT_TRUE(toHere->isVisible());
    QAction* flat = toHere->menu()->findChild<QAction*>("Prefer_flat");
    ASSERT_NE(flat, nullptr);
    flat->trigger();
    EXPECT_EQ(session.settings.Route_prefer, "flat");
    QTest::mouseClick(toHere, Qt::LeftButton, {}, QPoint(4, toHere->height() / 2));
    ASSERT_TRUE(toHere->isChecked());

    // Two crossroads far out by road, each the one a click on its own pixel picks.
    const RoadGraph graph(session.roads);
    WayFinder finder(graph);
    const std::vector<double> reach = finder.DistancesFrom(WayStartOf(graph, session.track));
    const double tpp = form->TwipsPerPixel();
    auto clickPicks = [&](int s) {
        const GraphSpot& spot = graph.Spot(s);
        const Road_Point& p = session.roads.Road[static_cast<size_t>(spot.road)].Point(spot.pt);
        const QPoint px = onPlan(p.X, p.Y);
        const MapPos back{From_Plan_X(session.views, px.x() * tpp),
                          From_Plan_Y(session.views, px.y() * tpp) * session.roads.XYFACTOR};
        const auto picked = NearestSpot(graph, session.roads, back);
        return picked && (*picked == s || *picked == spot.joined);
    };
    std::vector<int> targets;
    for (double wanted : {0.5, 0.9}) {
        double most = 0;
        for (double d : reach) most = std::max(most, d);
        int best = -1;
        for (int s = 0; s < graph.SpotCount(); ++s) {
            const double d = reach[static_cast<size_t>(s)];
            if (d <= 0 || !graph.Addressable(s) || !clickPicks(s)) continue;
            if (best < 0 ||
                std::fabs(d - wanted * most) < std::fabs(reach[static_cast<size_t>(best)] - wanted * most))
                best = s;
        }
        ASSERT_GE(best, 0);
        targets.push_back(best);
    }
    auto clickOn = [&](int s) {
        const GraphSpot& spot = graph.Spot(s);
        const Road_Point& p = session.roads.Road[static_cast<size_t>(spot.road)].Point(spot.pt);
        press(onPlan(p.X, p.Y));
        const TrackPoint& end = session.track.P[static_cast<size_t>(session.track.Track_Count)];
        EXPECT_NEAR(end.X, p.X, 1e-4);
        EXPECT_NEAR(end.Y, p.Y, 1e-4);
    };
    const int listBefore = c().R_list->count();
    clickOn(targets[0]);
    const int afterFirst = session.building.Work_Count();
    const std::vector<int16_t> firstLeg = session.building.Work_Pts;
    const float miles = session.track.P[static_cast<size_t>(session.track.Track_Count)].Cum_Dist;
    const float climb = session.track.Track_Climb;
    EXPECT_GT(afterFirst, 3);
    EXPECT_GT(c().R_list->count(), listBefore + 1);
    EXPECT_NE(text(c().Label1).find("You have gone"), std::string::npos);

    clickOn(targets[1]);
    EXPECT_GT(session.building.Work_Count(), afterFirst);
    QTest::mouseClick(c().Undo_button, Qt::LeftButton);
    EXPECT_EQ(session.building.Work_Pts, firstLeg);
    EXPECT_FLOAT_EQ(session.track.P[static_cast<size_t>(session.track.Track_Count)].Cum_Dist, miles);

    QTest::mouseClick(c().End_button, Qt::LeftButton);
    ASSERT_TRUE(saveForm()->isVisible());
    saveForm()->Route_Num_Text->setText("AAA001");
    saveForm()->Title_Text->setText("Pointed far");
    QTest::mouseClick(saveForm()->Yes_button, Qt::LeftButton);
    fake.dialogs.answers = {MsgAnswer::No};
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    const auto lines = ReadTextLines(home.file("ROUTES3.LIB"));
    ASSERT_TRUE(lines);
    const Route* saved = nullptr;
    const auto parsed = ParseRoutesLines(*lines);
    ASSERT_TRUE(parsed.ok());
    for (const Route& r : parsed.value())
        if (r.Number == "AAA001") saved = &r;
    ASSERT_NE(saved, nullptr);
    TrackState track;
    ASSERT_TRUE(TraceRoutePoints(session.roads, track, saved->Pts, "AAA001").traced);
    EXPECT_FLOAT_EQ(track.P[static_cast<size_t>(track.Track_Npts)].Cum_Dist, miles);
    EXPECT_FLOAT_EQ(track.Track_Climb, climb);
    EXPECT_NE(home.read("RWv30.INI").find("Route_prefer= flat"), std::string::npos);
}
