// Building a route by pointing on the example region, as a rider does: area, start road, crossroads on
// the plan and in the crossroad listing, Undo, Reverse, End and the Save Route window, then Exit writes
// the routes file and the saved route traces to the same track.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <optional>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/textfile.h"
#include "platform/picture_box.h"
#include "routes/road_graph.h"
#include "routes/route_picking.h"
#include "routes/route_to_here.h"
#include "routes/routes_file.h"
#include "routes/tracing.h"
#include "routes/ui/loop_form.h"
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
    // Spots about each fraction of the farthest reach away by road from where the route stands, each
    // the one a click on its own pixel picks.
    std::vector<int> farSpots(const RoadGraph& graph, const std::vector<double>& fractions) const {
        WayFinder finder(graph);
        const std::vector<double> reach = finder.DistancesFrom(WayStartOf(graph, session.building.track));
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
        double most = 0;
        for (double d : reach)
            if (d < 1000) most = std::max(most, d);
        std::vector<int> targets;
        for (double wanted : fractions) {
            int best = -1;
            for (int s = 0; s < graph.SpotCount(); ++s) {
                const double d = reach[static_cast<size_t>(s)];
                if (d <= 0 || !graph.Addressable(s) || !clickPicks(s)) continue;
                if (best < 0 || std::fabs(d - wanted * most) <
                                    std::fabs(reach[static_cast<size_t>(best)] - wanted * most))
                    best = s;
            }
            targets.push_back(best);
        }
        return targets;
    }
    QPoint pixelOf(const RoadGraph& graph, int s) const {
        const GraphSpot& spot = graph.Spot(s);
        const Road_Point& p = session.roads.Road[static_cast<size_t>(spot.road)].Point(spot.pt);
        return onPlan(p.X, p.Y);
    }
    // Saves the route being built under `number`, ends the option and leaves the program; the route as
    // the routes file then holds it.
    std::optional<Route> saveAndExit(const std::string& number, const std::string& title) {
        QTest::mouseClick(c().End_button, Qt::LeftButton);
        if (!saveForm()->isVisible()) return std::nullopt;
        saveForm()->Route_Num_Text->setText(QString::fromStdString(number));
        saveForm()->Title_Text->setText(QString::fromStdString(title));
        QTest::mouseClick(saveForm()->Yes_button, Qt::LeftButton);
        fake.dialogs.answers = {MsgAnswer::No};
        QTest::mouseClick(c().End_button, Qt::LeftButton);
        if (!Choose(form->menus.File, form->menus.Exit_Program)) return std::nullopt;
        const auto lines = ReadTextLines(home.file("ROUTES3.LIB"));
        if (!lines) return std::nullopt;
        for (const Route& r : ParseRoutesLines(*lines).value_or({}))
            if (r.Number == number) return r;
        return std::nullopt;
    }
    float milesSoFar() const {
        return session.building.track.P[static_cast<size_t>(session.building.track.Track_Count)].Cum_Dist;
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
    const RoadEntry& r = session.roads.Road[static_cast<size_t>(session.building.track.Cur_Road)];
    const std::vector<int> crossroads = CrossroadPoints(r);
    const Road_Point& last = r.Point(crossroads.back());
    press(onPlan(last.X, last.Y));
    EXPECT_EQ(session.building.Work_Count(), before + 1);
    EXPECT_GT(TrackPointCount(session.building.track), 1);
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
    EXPECT_EQ(TrackPointCount(session.building.track), 1);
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
    const float miles =
        session.building.track.P[static_cast<size_t>(session.building.track.Track_Npts)].Cum_Dist;
    const float climb = session.building.track.Track_Climb;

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

// The route under construction is traced into the builder's own track: the route shown before stays
// whole for the sheets and exports, and the pictures show the one the running option works on.
TEST_F(RouteBuildTest, BuildingLeavesTheShownRoutesTrackAlone) {
    showRoute("SKG010");
    const TrackState shown = session.track;
    ASSERT_GT(TrackPointCount(shown), 1);
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    startBuilding();
    clickRow(c().T_list, 3);
    ASSERT_GT(TrackPointCount(session.building.track), 1);
    EXPECT_EQ(&session.WorkingTrack(), &session.building.track);
    auto same = [&] {
        EXPECT_EQ(session.track.Cur_Route, shown.Cur_Route);
        EXPECT_EQ(session.track.Track_Npts, shown.Track_Npts);
        EXPECT_EQ(session.track.Title_Text, shown.Title_Text);
        EXPECT_FLOAT_EQ(session.track.Track_Climb, shown.Track_Climb);
    };
    same();
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    QTest::mouseClick(saveForm()->No_button, Qt::LeftButton);
    ASSERT_EQ(session.Opt, kOptNone);
    EXPECT_EQ(&session.WorkingTrack(), &session.track);
    same();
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
    const std::vector<int> targets = farSpots(graph, {0.5, 0.9});
    for (int s : targets) ASSERT_GE(s, 0);
    auto clickOn = [&](int s) {
        const GraphSpot& spot = graph.Spot(s);
        const Road_Point& p = session.roads.Road[static_cast<size_t>(spot.road)].Point(spot.pt);
        press(onPlan(p.X, p.Y));
        const TrackPoint& end =
            session.building.track.P[static_cast<size_t>(session.building.track.Track_Count)];
        EXPECT_NEAR(end.X, p.X, 1e-4);
        EXPECT_NEAR(end.Y, p.Y, 1e-4);
    };
    const int listBefore = c().R_list->count();
    clickOn(targets[0]);
    const int afterFirst = session.building.Work_Count();
    const std::vector<int16_t> firstLeg = session.building.Work_Pts;
    const float miles = milesSoFar();
    const float climb = session.building.track.Track_Climb;
    EXPECT_GT(afterFirst, 3);
    EXPECT_GT(c().R_list->count(), listBefore + 1);
    EXPECT_NE(text(c().Label1).find("You have gone"), std::string::npos);

    clickOn(targets[1]);
    EXPECT_GT(session.building.Work_Count(), afterFirst);
    QTest::mouseClick(c().Undo_button, Qt::LeftButton);
    EXPECT_EQ(session.building.Work_Pts, firstLeg);
    EXPECT_FLOAT_EQ(
        session.building.track.P[static_cast<size_t>(session.building.track.Track_Count)].Cum_Dist, miles);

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

// Ctrl held down while clicking does what the "To here" button does, with the button left up: the way
// there is added as a whole leg.
TEST_F(RouteBuildTest, CtrlClickRoutesToHereWithTheButtonUp) {
    startBuilding();
    auto* toHere = form->findChild<QToolButton*>("ToHere_button");
    ASSERT_NE(toHere, nullptr);
    ASSERT_FALSE(toHere->isChecked());
    const RoadGraph graph(session.roads);
    const std::vector<int> targets = farSpots(graph, {0.6});
    ASSERT_GE(targets[0], 0);
    const QPoint at = pixelOf(graph, targets[0]);
    const int before = session.building.Work_Count();

    // Far off the current road: only the way along the roads gets there.
    hover(at);
    QTest::mousePress(c().Plan, Qt::LeftButton, Qt::ControlModifier, at);
    QTest::mouseRelease(c().Plan, Qt::LeftButton, Qt::ControlModifier, at);
    EXPECT_GT(session.building.Work_Count(), before + 1);
    EXPECT_FALSE(toHere->isChecked());
    const GraphSpot& spot = graph.Spot(targets[0]);
    const Road_Point& p = session.roads.Road[static_cast<size_t>(spot.road)].Point(spot.pt);
    const TrackPoint& end = session.building.track.P[static_cast<size_t>(session.building.track.Track_Count)];
    EXPECT_NEAR(end.X, p.X, 1e-4);
    EXPECT_NEAR(end.Y, p.Y, 1e-4);

    // One Undo takes the whole leg back.
    QTest::mouseClick(c().Undo_button, Qt::LeftButton);
    EXPECT_EQ(session.building.Work_Count(), before);
}

// "Suggest a Loop": a start that is no road is refused and nothing starts; loops found are shown one
// after another on the plan with their figures, Keep opens the one shown in route creation, and the
// route saved from there traces to the figures the window gave.
TEST_F(RouteBuildTest, SuggestedLoopsAreShownInTurnAndTheOneKeptIsBuiltOnAndSaved) {
    ASSERT_TRUE(Choose(form->menus.Routes, form->menus.Suggest_a_Loop));
    auto* loops = form->findChild<Loop_Form*>();
    ASSERT_NE(loops, nullptr);
    ASSERT_TRUE(loops->isVisible());
    EXPECT_GE(loops->Start_combo->count(), session.roads.Start_Count());

    loops->Start_combo->setCurrentText("1999:5");
    loops->Miles_text->setText("30");
    QTest::mouseClick(loops->Find_button, Qt::LeftButton);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_NE(fake.dialogs.messages[0].text.find("No loop can be suggested"), std::string::npos);
    EXPECT_EQ(session.Opt, kOptNone);
    EXPECT_FALSE(loops->Keep_button->isEnabled());

    loops->Start_combo->setCurrentText("44:30");
    QTest::mouseClick(loops->Find_button, Qt::LeftButton);
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
    ASSERT_TRUE(text(loops->Figures_label).rfind("Loop 1 of 3: ", 0) == 0) << text(loops->Figures_label);
    EXPECT_TRUE(c().Plan->isVisible());
    EXPECT_TRUE(c().Profile->isVisible());
    EXPECT_FALSE(loops->Previous_button->isEnabled());
    const std::vector<int16_t> first = session.building.Work_Pts;

    QTest::mouseClick(loops->Next_button, Qt::LeftButton);
    const std::string figures = text(loops->Figures_label);
    ASSERT_TRUE(figures.rfind("Loop 2 of 3: ", 0) == 0) << figures;
    EXPECT_NE(figures.find("% on roads ridden twice"), std::string::npos);
    EXPECT_NE(session.building.Work_Pts, first);
    const std::vector<int16_t> second = session.building.Work_Pts;
    const float miles = milesSoFar();
    EXPECT_NEAR(miles, 30, 3);
    // The figures shown are those of the route on the plan.
    EXPECT_NE(figures.find(Trim(Ffix(miles, "F6.1")) + " miles"), std::string::npos) << figures;
    // The plan takes no choices while the proposals are looked through.
    hover(QPoint(c().Plan->width() / 2, c().Plan->height() / 2));
    QTest::mouseClick(c().Plan, Qt::LeftButton, {}, QPoint(c().Plan->width() / 2, c().Plan->height() / 2));
    EXPECT_EQ(session.building.Work_Pts, second);

    QTest::mouseClick(loops->Keep_button, Qt::LeftButton);
    EXPECT_FALSE(loops->isVisible());
    EXPECT_TRUE(session.At(CreateStep::PickNextCrossing));
    EXPECT_EQ(session.building.Work_Pts, second);
    EXPECT_TRUE(c().Undo_button->isEnabled());
    EXPECT_GT(c().R_list->count(), 4);

    const auto saved = saveAndExit("LOOP01", "Kept loop");
    ASSERT_TRUE(saved);
    TrackState track;
    ASSERT_TRUE(TraceRoutePoints(session.roads, track, saved->Pts, "LOOP01").traced);
    EXPECT_FLOAT_EQ(track.P[static_cast<size_t>(track.Track_Npts)].Cum_Dist, miles);
}

// Cancel drops the proposals: the window waits for an option again and nothing is stored.
TEST_F(RouteBuildTest, CancellingSuggestedLoopsLeavesNothingBehind) {
    ASSERT_TRUE(Choose(form->menus.Routes, form->menus.Suggest_a_Loop));
    auto* loops = form->findChild<Loop_Form*>();
    loops->Start_combo->setCurrentText("44:30");
    loops->Miles_text->setText("900");
    QTest::mouseClick(loops->Find_button, Qt::LeftButton);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_NE(fake.dialogs.messages[0].text.find("does not fit the region"), std::string::npos);
    loops->Miles_text->setText("30");
    QTest::mouseClick(loops->Find_button, Qt::LeftButton);
    ASSERT_EQ(session.Opt, kOptCreate);
    const int routes = session.routes.Route_Count();
    QTest::mouseClick(loops->Cancel_button, Qt::LeftButton);
    EXPECT_FALSE(loops->isVisible());
    EXPECT_EQ(session.Opt, kOptNone);
    EXPECT_FALSE(c().Plan->isVisible());
    EXPECT_EQ(session.routes.Route_Count(), routes);
    EXPECT_TRUE(form->menus.Routes->menuAction()->isEnabled());
}
