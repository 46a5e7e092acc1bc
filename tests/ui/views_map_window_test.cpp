// The map behind the plan, driven as a rider does: route creation shows it, a right-button press opens
// the map level list, the edge arrows travel, a zoom onto a neighbour switches region (or names the
// missing folder), and a route is built by pointing on the map. Bad tile files show as blank tiles.
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "case_names.h"
#include "common/numtext.h"
#include "common/textfile.h"
#include "platform/picture_box.h"
#include "routes/route_picking.h"
#include "routes/ui/save_route_form.h"
#include "routes_window_fixture.h"
#include "views/map_regions.h"
#include "views/map_tiles.h"
#include "views/ui/tile_pictures.h"

namespace fs = std::filesystem;

namespace {

const std::string kMaps = RW_EXAMPLE_MAPS;

// The example region with its map: the small pictures copied, the tile folders linked.
void InstallMaps(const std::string& home) {
    for (const auto& entry : fs::directory_iterator(kMaps))
        if (entry.is_regular_file() && entry.path().filename() != ".made")
            fs::copy_file(entry.path(), home + entry.path().filename().string(),
                          fs::copy_options::overwrite_existing);
    fs::create_directory(home + "TOPO");
    fs::create_directory_symlink(kMaps + "/TOPO/SKCMAP", home + "TOPO/SKCMAP");
}

class MapWindowTest : public RoutesWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        fs::copy(RW_EXAMPLE_DATA, home.str(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        setTopomaps();
        if (withMaps) InstallMaps(home.str());
        startProgram();
        form->resize(1366, 768);
        form->show();
    }
    void setTopomaps() {
        std::string ini = home.read("RWv30.INI");
        const size_t at = ini.find("Topomaps   = ");
        ASSERT_NE(at, std::string::npos);
        ini[at + 13] = '1';
        home.write("RWv30.INI", ini);
    }
    bool withMaps = true;

    MapState& map() { return session.map; }
    bool createNew() { return Choose(form->menus.Routes, form->menus.Create_a_New_Route); }
    Save_Route_Form* saveForm() { return form->findChild<Save_Route_Form*>(); }
    PictureBox* tile(int s) { return c().Pbox[static_cast<size_t>(s)]; }

    // The visible tile holding map point (x, y) and the pixel in it, or slot -1. With `inner` only away
    // from the plan's edge band, where a press travels.
    std::pair<int, QPoint> onMap(double x, double y, bool inner = false) {
        for (int s = 0; s < kMapSlots; ++s) {
            const MapTile& t = map().Tile[static_cast<size_t>(s)];
            if (!(t.Xmin <= x && x < t.Xmax && t.Ymin < y && y <= t.Ymax)) continue;
            const MapSlotBox& b = map().Slot[static_cast<size_t>(s)];
            const QPoint at(static_cast<int>((t.Xmax - x) / (t.Xmax - t.Xmin) * b.Width),
                            static_cast<int>((t.Ymax - y) / (t.Ymax - t.Ymin) * b.Height));
            const QPoint inPlan = tile(s)->mapTo(c().Plan, at);
            const QRect plan = c().Plan->rect();
            const QRect band =
                plan.adjusted(plan.width() / 8, plan.height() / 8, -plan.width() / 8, -plan.height() / 8);
            if ((inner ? band : plan).contains(inPlan)) return {s, at};
        }
        return {-1, {}};
    }
    void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    void move(int s, QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        send(tile(s), QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void click(int s, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        move(s, at);
        send(tile(s), QEvent::MouseButtonPress, at, button, button);
        send(tile(s), QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // Points at (x, y) on the map and clicks there.
    void clickMap(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
        const auto [s, at] = onMap(x, y, true);
        ASSERT_GE(s, 0) << x << " " << y;
        click(s, at, button);
    }
    // The map level list at (x, y), and a click on the level's line.
    void zoom(int level, double x, double y) {
        const auto [s, at] = onMap(x, y);
        ASSERT_GE(s, 0) << x << " " << y;
        move(s, at);
        send(tile(s), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        ASSERT_TRUE(c().Zoom_List->isVisible());
        EXPECT_EQ(c().Zoom_List->currentRow(), map().Map_Level - 1);
        send(tile(s), QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        clickRow(c().Zoom_List, level - 1);
        EXPECT_FALSE(c().Zoom_List->isVisible());
    }
    // Whether the shown picture has a yellow road pixel within two pixels of map point (x, y).
    bool roadShownAt(double x, double y) {
        const auto [s, at] = onMap(x, y);
        if (s < 0) return false;
        const QImage& img = tile(s)->image();
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (img.rect().contains(p) && img.pixel(p) == qRgb(255, 255, 0)) return true;
            }
        return false;
    }
    // A point of road `n` inside the plan's view, away from its ends.
    std::optional<std::pair<double, double>> visiblePointOf(int n, bool inner = true) {
        const RoadEntry& r = session.roads.Road[static_cast<size_t>(n)];
        for (int k = 2; k < r.Npts(); ++k)
            if (onMap(r.Point(k).X, r.Point(k).Y, inner).first >= 0)
                return std::make_pair(double(r.Point(k).X), double(r.Point(k).Y));
        return std::nullopt;
    }
    // The plan box is covered by the map, edge to edge.
    // No pixel of the tiles in the route's black.
    void expectNoRouteOnTiles() {
        for (int s = 0; s < kMapSlots; ++s) {
            const QImage& img = tile(s)->image();
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    ASSERT_NE(img.pixel(x, y), qRgb(0, 0, 0)) << "slot " << s << " at " << x << "," << y;
        }
    }
    void expectPlanCovered() {
        const QRect box = c().MapBox->geometry();
        EXPECT_LE(box.left(), 0);
        EXPECT_LE(box.top(), 0);
        EXPECT_GE(box.right(), c().Plan->width() - 1);
        EXPECT_GE(box.bottom(), c().Plan->height() - 1);
    }
    std::pair<double, double> regionCentre() const {
        return {(session.map.Cur_Xmax + session.map.Cur_Xmin) / 2.0,
                (session.map.Cur_Ymax + session.map.Cur_Ymin) / 2.0};
    }
};

}  // namespace

TEST_F(MapWindowTest, RouteCreationShowsTheOverviewAndTheListZoomsThroughEveryLevelWithRoadsOnTheTiles) {
    ASSERT_TRUE(createNew());
    ASSERT_TRUE(c().MapBox->isVisible());
    EXPECT_EQ(map().Map_Level, 1);
    EXPECT_EQ(map().Cur_Region, 1);
    ASSERT_EQ(c().Pbox.size(), 12u);
    // The overview: twelve regions filling the frame without gap or overlap, the example region's
    // picture (not blank) in slot 0, the unnamed rows blank.
    int area = 0;
    for (int s = 0; s < kMapSlots; ++s) {
        const QRect r = tile(s)->geometry();
        area += r.width() * r.height();
        EXPECT_TRUE(c().MapBox->rect().contains(r)) << s;
        for (int t = 0; t < s; ++t) EXPECT_FALSE(r.intersects(tile(t)->geometry())) << s << " " << t;
    }
    EXPECT_EQ(area, c().MapBox->width() * c().MapBox->height());
    const QImage& own = tile(0)->image();
    EXPECT_NE(own.pixel(own.width() / 3, own.height() / 3), qRgb(255, 255, 255));
    const QImage& sea = tile(4)->image();
    EXPECT_EQ(sea.pixel(sea.width() / 3, sea.height() / 3), qRgb(255, 255, 255));

    const AreaRecord& first = session.roads.Area[0];
    for (int level : {2, 3, 4, 5, 3, 1}) {
        SCOPED_TRACE(level);
        zoom(level, first.Center_X, first.Center_Y);
        EXPECT_EQ(map().Map_Level, level);
        EXPECT_EQ(map().Cur_Region, 1);
        if (level == 1) continue;
        expectPlanCovered();
        // The pressed point comes to the middle of the plan.
        const ViewState& v = session.views;
        EXPECT_NEAR((v.Plan_Xmax + v.Plan_Xmin) / 2, first.Center_X, (v.Plan_Xmax - v.Plan_Xmin) / 20);
        EXPECT_NEAR((v.Plan_Ymax + v.Plan_Ymin) / 2, first.Center_Y, (v.Plan_Ymax - v.Plan_Ymin) / 20);
        for (int s = 0; s < kMapSlots; ++s)
            EXPECT_EQ(map().Tile[static_cast<size_t>(s)].Name.rfind("TOPO\\SKCMAP\\", 0), 0u) << s;
        // Every road with a point in view is drawn on the tile exactly where its point lies.
        int checked = 0;
        for (int n : session.roads.Road_List) {
            if (!session.roads.HasPoints(n)) continue;
            const auto p = visiblePointOf(n, false);
            if (!p) continue;
            EXPECT_TRUE(roadShownAt(p->first, p->second)) << "road " << n;
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

TEST_F(MapWindowTest, TheEdgeArrowsTravelEveryWayAddingRowsAndColumnsWithTheRoadsInLine) {
    ASSERT_TRUE(createNew());
    const auto [cx, cy] = regionCentre();
    zoom(4, cx, cy);
    ASSERT_EQ(map().Map_Level, 4);
    struct Way {
        double fx, fy;  // where in the plan the mouse points, as fractions
        int dx, dy;     // which way the view's centre must move: +1 west / north
    };
    for (const Way& way :
         {Way{0.02, 0.5, 1, 0}, Way{0.98, 0.5, -1, 0}, Way{0.5, 0.02, 0, 1}, Way{0.5, 0.98, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << way.fx << "," << way.fy);
        const ViewState& v = session.views;
        const double x0 = (v.Plan_Xmax + v.Plan_Xmin) / 2, y0 = (v.Plan_Ymax + v.Plan_Ymin) / 2;
        const std::string corner = map().Tile[0].Name;
        const QPoint inPlan(static_cast<int>(way.fx * c().Plan->width()),
                            static_cast<int>(way.fy * c().Plan->height()));
        QWidget* under = c().MapBox->childAt(c().MapBox->mapFrom(c().Plan, inPlan));
        const int s = static_cast<int>(std::find(c().Pbox.begin(), c().Pbox.end(), under) - c().Pbox.begin());
        ASSERT_LT(s, kMapSlots);
        const QPoint at = tile(s)->mapFrom(c().Plan, inPlan);
        move(s, at);
        ASSERT_EQ(map().Travel_Armed, 1);
        EXPECT_EQ(tile(s)->cursor().shape(), Qt::BitmapCursor);
        send(tile(s), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        // Two pixels a move: far enough to take in a new row or column.
        for (int k = 0; k < 400 && map().Tile[0].Name == corner; ++k)
            move(s, tile(s)->mapFrom(c().Plan, inPlan), Qt::LeftButton);
        send(tile(s), QEvent::MouseButtonRelease, tile(s)->mapFrom(c().Plan, inPlan), Qt::LeftButton,
             Qt::NoButton);
        EXPECT_NE(map().Tile[0].Name, corner);
        EXPECT_EQ(map().Travel_Armed, 0);
        const double x1 = (v.Plan_Xmax + v.Plan_Xmin) / 2, y1 = (v.Plan_Ymax + v.Plan_Ymin) / 2;
        EXPECT_EQ(x1 > x0 + 1e-4, way.dx > 0);
        EXPECT_EQ(x1 < x0 - 1e-4, way.dx < 0);
        EXPECT_EQ(y1 > y0 + 1e-4, way.dy > 0);
        EXPECT_EQ(y1 < y0 - 1e-4, way.dy < 0);
        expectPlanCovered();
        // The grid holds four columns and three rows of neighbouring tiles.
        for (int k = 0; k < kMapSlots; ++k) {
            const MapTile& t = map().Tile[static_cast<size_t>(k)];
            EXPECT_NEAR(t.Xmax, map().Tile[0].Xmax - (k % 4) * 0.025, 1e-4) << k;
            EXPECT_NEAR(t.Ymax, map().Tile[0].Ymax - (k / 4) * 0.025, 1e-4) << k;
        }
        int checked = 0;
        for (int n : session.roads.Road_List) {
            if (!session.roads.HasPoints(n) || checked >= 8) continue;
            if (const auto p = visiblePointOf(n, false)) {
                EXPECT_TRUE(roadShownAt(p->first, p->second)) << "road " << n;
                ++checked;
            }
        }
    }
}

// A rider holds the button at an edge with the mouse still: the map goes on travelling that way until
// the button is released, the region's edge stops it, or the option ends. Waits on the event loop, but
// only positions are asserted.
TEST_F(MapWindowTest, HoldingTheButtonStillAtAnEdgeKeepsTravellingUntilReleaseLimitOrEnd) {
    ASSERT_TRUE(createNew());
    const auto [cx, cy] = regionCentre();
    zoom(4, cx, cy);
    ASSERT_EQ(map().Map_Level, 4);
    const ViewState& v = session.views;
    const auto centre = [&] {
        return std::make_pair((v.Plan_Xmax + v.Plan_Xmin) / 2, (v.Plan_Ymax + v.Plan_Ymin) / 2);
    };
    // One pixel of the plan in map units, and the frame's step at the edge: two pixels times the tiles'
    // magnification.
    const double perPixel = (v.Plan_Xmax - v.Plan_Xmin) / c().Plan->width();
    const double step = 2 * map().Travel_Step * perPixel;
    QTimer* repeat = form->findChild<QTimer*>("travelRepeat");
    ASSERT_NE(repeat, nullptr);
    // Ticks every millisecond instead of a hand's 70: the same steps, and a pause of 20 ms is 20 ticks.
    repeat->setInterval(1);
    // Presses at the plan's point `inPlan` with the mouse still; returns the pressed box and its point.
    const auto hold = [&](QPoint inPlan) {
        QWidget* under = c().MapBox->childAt(c().MapBox->mapFrom(c().Plan, inPlan));
        const int s = static_cast<int>(std::find(c().Pbox.begin(), c().Pbox.end(), under) - c().Pbox.begin());
        EXPECT_LT(s, kMapSlots);
        const QPoint at = tile(s)->mapFrom(c().Plan, inPlan);
        move(s, at);
        EXPECT_EQ(map().Travel_Armed, 1);
        send(tile(s), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        return s;
    };
    struct Way {
        double fx, fy;  // where in the plan the mouse is held, as fractions
        int dx, dy;     // which way the view's centre moves: +1 west / north
    };
    for (const Way& way :
         {Way{0.02, 0.5, 1, 0}, Way{0.98, 0.5, -1, 0}, Way{0.5, 0.02, 0, 1}, Way{0.5, 0.98, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << way.fx << "," << way.fy);
        const QPoint inPlan(static_cast<int>(way.fx * c().Plan->width()),
                            static_cast<int>(way.fy * c().Plan->height()));
        const auto start = centre();
        const double x0 = start.first, y0 = start.second;
        const int s = hold(inPlan);
        const auto far = [&] {
            const auto now = centre();
            return std::abs(now.first - x0) + std::abs(now.second - y0) >= 6 * step;
        };
        // Several steps beyond the press's own, with no mouse move at all.
        EXPECT_TRUE(QTest::qWaitFor(far, 10000));
        const auto [x1, y1] = centre();
        EXPECT_EQ(x1 > x0 + 1e-6, way.dx > 0);
        EXPECT_EQ(x1 < x0 - 1e-6, way.dx < 0);
        EXPECT_EQ(y1 > y0 + 1e-6, way.dy > 0);
        EXPECT_EQ(y1 < y0 - 1e-6, way.dy < 0);
        send(tile(s), QEvent::MouseButtonRelease, tile(s)->mapFrom(c().Plan, inPlan), Qt::LeftButton,
             Qt::NoButton);
        const auto released = centre();
        QTest::qWait(20);
        EXPECT_EQ(centre(), released);
        expectPlanCovered();
    }

    // Held towards the region's top edge, travel ends at the margin and the map stays there.
    zoom(1, centre().first, centre().second);
    zoom(2, cx, map().Cur_Ymax - 0.01);
    const QPoint top(c().Plan->width() / 2, 2);
    const double below = centre().second;
    const int s = hold(top);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !repeat->isActive(); }, 60000));
    EXPECT_GT(centre().second, below + 6 * step);
    EXPECT_GE(v.Plan_Ymax, map().Cur_Ymax);
    const auto stopped = centre();
    QTest::qWait(20);
    EXPECT_EQ(centre(), stopped);
    send(tile(s), QEvent::MouseButtonRelease, tile(s)->mapFrom(c().Plan, top), Qt::LeftButton, Qt::NoButton);

    // Held at the bottom edge when the option ends: the map hides and travels no further.
    const QPoint bottom(c().Plan->width() / 2, c().Plan->height() - 3);
    hold(bottom);
    EXPECT_TRUE(repeat->isActive());
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    EXPECT_FALSE(c().MapBox->isVisible());
    const auto ended = centre();
    QTest::qWait(20);
    EXPECT_FALSE(repeat->isActive());
    EXPECT_EQ(centre(), ended);
}

TEST_F(MapWindowTest, ZoomingOntoANeighbourNamesItsMissingFolderAndSwitchesOnceItIsThere) {
    ASSERT_TRUE(createNew());
    const MapRegion okv = map().Region[1];
    const double x = (okv.Xmax + okv.Xmin) / 2, y = (okv.Ymax + okv.Ymin) / 2;
    fake.dialogs.answers = {MsgAnswer::Cancel};
    zoom(3, x, y);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const RecordedMessage& m = fake.dialogs.messages[0];
    EXPECT_EQ(m.title, "Map Test");
    EXPECT_EQ(m.buttons, MsgButtons::RetryCancel);
    EXPECT_NE(m.text.find("Oak Valley"), std::string::npos) << m.text;
    EXPECT_NE(m.text.find(home.str() + "TOPO/OKVMAP is missing."), std::string::npos) << m.text;
    EXPECT_EQ(map().Cur_Region, 1);
    EXPECT_EQ(map().Map_Level, 1);

    // The neighbour's pictures arrive (every tile the region's first showing needs, copied from ours):
    // the same zoom opens it at level 1, centred on it.
    MapState probe = map();
    probe.Cur_Region = 2;
    ASSERT_TRUE(SelectRegion(probe));
    const std::string sample = kMaps + "/TOPO/SKCMAP/skc_map2/2l0101.gif";
    std::vector<std::string> names = {RegionPictureName(probe)};
    for (int level = 2; level <= 5; ++level) {
        probe.Map_Level = level;
        ASSERT_TRUE(Get_Map_Location(probe));
        names.push_back(Get_Map_Name(probe));
    }
    for (std::string name : names) {
        std::replace(name.begin(), name.end(), '\\', '/');
        fs::create_directories(fs::path(home.str() + name).parent_path());
        fs::copy_file(sample, home.str() + name);
    }
    fake.dialogs.messages.clear();
    zoom(3, x, y);
    EXPECT_TRUE(fake.dialogs.messages.empty()) << testing::PrintToString(titles());
    EXPECT_EQ(map().Cur_Region, 2);
    EXPECT_EQ(map().Prev_Region, 1);
    EXPECT_EQ(map().Map_Level, 1);
    EXPECT_EQ(map().Cur_Prefix, "TOPO\\OKVMAP\\okv");
}

// The region's own picture there but unreadable: the box says it is damaged, not that the map is missing.
TEST_F(MapWindowTest, ADamagedRegionPictureIsCalledDamaged) {
    ASSERT_TRUE(createNew());
    const MapRegion okv = map().Region[1];
    MapState probe = map();
    probe.Cur_Region = 2;
    ASSERT_TRUE(SelectRegion(probe));
    std::string name = RegionPictureName(probe);
    std::replace(name.begin(), name.end(), '\\', '/');
    fs::create_directories(fs::path(home.str() + name).parent_path());
    home.write(name, "GIF89a\x10\x00 cut short by a failed copy");
    fake.dialogs.answers = {MsgAnswer::Cancel};
    zoom(3, (okv.Xmax + okv.Xmin) / 2, (okv.Ymax + okv.Ymin) / 2);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const std::string& text = fake.dialogs.messages[0].text;
    EXPECT_NE(text.find(home.str() + name + " of Oak Valley is damaged"), std::string::npos) << text;
    EXPECT_EQ(text.find("not installed"), std::string::npos) << text;
    EXPECT_EQ(map().Cur_Region, 1);
}

class MapBuildTest : public MapWindowTest, public testing::WithParamInterface<int> {};

// Area, start road and crossroads chosen by pointing on the map, then saved.
TEST_P(MapBuildTest, ARouteIsBuiltByPointingOnTheMapAndSaved) {
    const int level = GetParam();
    ASSERT_TRUE(createNew());
    const AreaRecord& area = session.roads.Area[0];
    if (level > 1) zoom(level, area.Center_X, area.Center_Y);
    ASSERT_EQ(map().Map_Level, level);
    clickMap(area.Center_X, area.Center_Y);
    ASSERT_TRUE(session.At(CreateStep::PickStartRoad)) << session.Opt_Step;
    EXPECT_EQ(session.building.Cur_Area, 1);

    // The start road: a road of the area with two crossroads in view, pointed at away from its ends.
    const auto visibleCrossings = [&](int n) {
        std::vector<int> out;
        const RoadEntry& r = session.roads.Road[static_cast<size_t>(n)];
        for (int k : CrossroadPoints(r))
            if (onMap(r.Point(k).X, r.Point(k).Y, true).first >= 0) out.push_back(k);
        return out;
    };
    // Zoomed in, the map is centred again on the middle crossroad of the area's most crossed road.
    int road = 0;
    size_t most = 0;
    for (int n : area.Roads) {
        if (!session.roads.ValidEntry(n)) continue;
        const size_t count = CrossroadPoints(session.roads.Road[static_cast<size_t>(n)]).size();
        if (count > most) most = count, road = n;
    }
    ASSERT_NE(road, 0);
    if (level > 1) {
        const RoadEntry& rr = session.roads.Road[static_cast<size_t>(road)];
        const auto mid = rr.Point(CrossroadPoints(rr)[most / 2]);
        zoom(2, area.Center_X, area.Center_Y);  // out, to see the road, and in again on it
        zoom(level, mid.X, mid.Y);
    }
    ASSERT_FALSE(visibleCrossings(road).empty());
    ASSERT_TRUE(visiblePointOf(road));
    const auto p = *visiblePointOf(road);
    clickMap(p.first, p.second);
    ASSERT_TRUE(session.At(CreateStep::PickStartCrossing)) << session.Opt_Step;
    // At level 1 a pixel spans a fair bit of road; from level 4 on the pointed road is the one chosen.
    if (level >= 4) {
        EXPECT_EQ(session.building.track.Cur_Road, road);
    }
    // The splitting of the plan keeps the map over it.
    ASSERT_TRUE(c().MapBox->isVisible());

    // Crossroads of the start road pointed at on the map; where the second is out of view, from the list.
    const RoadEntry& r = session.roads.Road[static_cast<size_t>(session.building.track.Cur_Road)];
    const std::vector<int> crossings = visibleCrossings(session.building.track.Cur_Road);
    ASSERT_GE(crossings.size(), 1u);
    clickMap(r.Point(crossings.front()).X, r.Point(crossings.front()).Y);
    ASSERT_TRUE(session.At(CreateStep::PickNextCrossing)) << session.Opt_Step;
    EXPECT_EQ(session.building.track.Cur_Pt, crossings.front());
    if (crossings.size() >= 2)
        clickMap(r.Point(crossings.back()).X, r.Point(crossings.back()).Y);
    else
        clickRow(c().T_list, c().T_list->count() - 1);
    ASSERT_TRUE(session.At(CreateStep::PickNextCrossing)) << session.Opt_Step;
    ASSERT_GE(session.building.Work_Count(), 3);
    // The route shows on the map: black over the tiles along its first stretch.
    const TrackPoint& t1 = session.building.track.P[2];
    const auto [ts, tat] = onMap(t1.X, t1.Y);
    ASSERT_GE(ts, 0);
    bool black = false;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint q = tat + QPoint(dx, dy);
            const QImage& img = tile(ts)->image();
            black = black || (img.rect().contains(q) && img.pixel(q) == qRgb(0, 0, 0));
        }
    EXPECT_TRUE(black);

    QTest::mouseClick(c().End_button, Qt::LeftButton);
    ASSERT_TRUE(saveForm()->isVisible());
    saveForm()->Title_Text->setText("On the map");
    const int before = session.routes.Route_Count();
    QTest::mouseClick(saveForm()->Yes_button, Qt::LeftButton);
    ASSERT_EQ(session.routes.Route_Count(), before + 1);
    EXPECT_EQ(TrimRight(session.routes.At(before + 1).Title), "On the map");

    // The next creation starts from nothing: the saved route, shown now, is not on the tiles.
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    ASSERT_TRUE(createNew());
    expectNoRouteOnTiles();
}

INSTANTIATE_TEST_SUITE_P(Levels, MapBuildTest, testing::Values(1, 4),
                         [](const auto& k) { return CaseNameOf("level", k.param); });

// A tile that is missing, cut short, not a GIF or absurdly large gives an empty picture, and the map
// shows it as a blank bordered box of the level's size.
TEST(TilePictures, BadTilesGiveEmptyPicturesAndGoodOnesTheirSize) {
    TempDir dir;
    fs::create_directories(dir.str() + "TILES");
    const std::string good = kMaps + "/TOPO/SKCMAP/q37121c8/024t0403.gif";
    QFile f(QString::fromStdString(good));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    dir.write("TILES/GOOD.GIF", bytes.toStdString());
    dir.write("TILES/cut.gif", bytes.left(bytes.size() / 2).toStdString());
    dir.write("TILES/text.gif", "not a picture\r\n");
    dir.write("TILES/png.gif", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0'));
    // A header claiming a 65535 x 65535 picture.
    dir.write("TILES/huge.gif",
              std::string("GIF89a\xff\xff\xff\xff\x00\x00\x00", 13) + std::string(4, '\0') + ";");
    dir.write("TILES/empty.gif", "");
    fs::create_directories(dir.str() + "TILES/folder.gif");

    TilePictures pics(dir.str());
    struct Case {
        const char* name;
        int width;
    };
    for (const Case& k : {Case{"tiles\\good.gif", 200}, Case{"TILES\\cut.gif", 0}, Case{"TILES\\text.gif", 0},
                          Case{"TILES\\png.gif", 0}, Case{"TILES\\huge.gif", 0}, Case{"TILES\\empty.gif", 0},
                          Case{"TILES\\missing.gif", 0}, Case{"TILES\\folder.gif", 0}}) {
        pics.LoadTile(3, k.name);
        EXPECT_EQ(pics.PictureWidth(3), k.width) << k.name;
    }
}

TEST_F(MapWindowTest, ABadTileShowsBlankWithItsBorderAndTheMapGoesOn) {
    // Our own copy of the tile folder with one tile cut short.
    fs::remove(home.str() + "TOPO/SKCMAP");
    fs::copy(kMaps + "/TOPO/SKCMAP", home.str() + "TOPO/SKCMAP", fs::copy_options::recursive);
    std::string bytes = home.read("TOPO/SKCMAP/q37121c8/024t0403.gif");
    home.write("TOPO/SKCMAP/q37121c8/024t0403.gif", bytes.substr(0, bytes.size() / 3));
    ASSERT_TRUE(createNew());
    zoom(4, 121.91, 37.31);  // the worked example's tile
    ASSERT_EQ(map().Map_Level, 4);
    const auto [s, at] = onMap(121.91, 37.31);
    ASSERT_GE(s, 0);
    EXPECT_EQ(map().Tile[static_cast<size_t>(s)].Name, "TOPO\\SKCMAP\\q37121c8\\024t0403.gif");
    const QImage& img = tile(s)->image();
    EXPECT_EQ(img.size(), tile(s)->size());
    EXPECT_EQ(img.pixel(0, 0), qRgb(128, 128, 128));                // the border
    EXPECT_EQ(img.pixel(img.width() / 2, 1), qRgb(255, 255, 255));  // blank inside
    EXPECT_NE(tile((s + 1) % 12)->image().pixel(tile(0)->width() / 2, 5),
              qRgb(255, 255, 255));  // a good neighbour
    zoom(5, 121.91, 37.31);
    EXPECT_EQ(map().Map_Level, 5);
}

// Showing a route draws its plan without the map; the next route creation brings the map back.
TEST_F(MapWindowTest, RouteCreationShowsTheMapAgainAfterARouteWasShown) {
    showRoute("SKG032");
    EXPECT_FALSE(c().MapBox->isVisible());
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    ASSERT_TRUE(createNew());
    EXPECT_TRUE(c().MapBox->isVisible());
    expectPlanCovered();
    // Nothing is built yet: the route shown before is not drawn on the tiles as if it were.
    expectNoRouteOnTiles();
}

TEST_F(MapWindowTest, WithoutTheMapsPicturesThePlanStaysAsItWas) {
    fs::remove_all(home.str() + "TOPO");
    for (const char* f : {"skc_map1.gif", "okv_map1.gif", "rdh_map1.gif", "pnr_map1.gif", "dlf_map1.gif"})
        fs::remove(home.str() + f);
    startProgram();
    ASSERT_TRUE(createNew());
    EXPECT_FALSE(c().MapBox->isVisible());
    EXPECT_TRUE(session.At(CreateStep::PickArea));
}

// A copy of the map without its cursor pictures: the map still shows, zooms and travels, under the
// desktop's arrow.
TEST_F(MapWindowTest, WithoutTheCursorPicturesTheMapShowsAndTravelsUnderTheArrow) {
    for (const char* f : {"arw21nw.ico", "arw21up.ico", "arw21ne.ico", "arw21lt.ico", "arw21.ico",
                          "arw21rt.ico", "arw21sw.ico", "arw21dn.ico", "arw21se.ico", "moveopen.ico",
                          "movegrab.ico", "zoom.ico", "center.ico"})
        ASSERT_TRUE(fs::remove(home.str() + f)) << f;
    startProgram();
    form->resize(1366, 768);
    form->show();
    ASSERT_TRUE(createNew());
    ASSERT_TRUE(c().MapBox->isVisible());
    expectPlanCovered();
    const auto [cx, cy] = regionCentre();
    zoom(4, cx, cy);
    ASSERT_EQ(map().Map_Level, 4);
    const QPoint inPlan(c().Plan->width() / 50, c().Plan->height() / 2);
    QWidget* under = c().MapBox->childAt(c().MapBox->mapFrom(c().Plan, inPlan));
    const int s = static_cast<int>(std::find(c().Pbox.begin(), c().Pbox.end(), under) - c().Pbox.begin());
    ASSERT_LT(s, kMapSlots);
    const QPoint at = tile(s)->mapFrom(c().Plan, inPlan);
    move(s, at);
    ASSERT_EQ(map().Travel_Armed, 1);
    EXPECT_EQ(tile(s)->cursor().shape(), Qt::ArrowCursor);
    const std::string corner = map().Tile[0].Name;
    send(tile(s), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    for (int k = 0; k < 400 && map().Tile[0].Name == corner; ++k)
        move(s, tile(s)->mapFrom(c().Plan, inPlan), Qt::LeftButton);
    send(tile(s), QEvent::MouseButtonRelease, tile(s)->mapFrom(c().Plan, inPlan), Qt::LeftButton,
         Qt::NoButton);
    EXPECT_NE(map().Tile[0].Name, corner);
    EXPECT_TRUE(c().MapBox->isVisible());
    expectPlanCovered();
}

// The overview at both screen sizes: the plan starts below the title line, and every named region of
// the top row lies whole inside the plan (its name stands at the top of its picture).
TEST_F(MapWindowTest, TheOverviewShowsItsTopRowWholeBelowTheTitleLine) {
    for (const QSize size : {QSize(1366, 768), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        form->resize(size);
        ASSERT_TRUE(createNew());
        ASSERT_TRUE(c().MapBox->isVisible());
        ASSERT_EQ(map().Map_Level, 1);
        const QRect title(c().Title_box->mapTo(form.get(), QPoint(0, 0)), c().Title_box->size());
        EXPECT_LE(title.bottom(), c().Plan->mapTo(form.get(), QPoint(0, 0)).y() - 1);
        expectPlanCovered();
        for (int s = 0; s < kMapSlots; ++s) {
            const QPoint top = tile(s)->mapTo(c().Plan, QPoint(0, 0));
            if (s < 4) {
                EXPECT_GE(top.y(), 0) << "slot " << s;
            }
            // Every row shows at least its upper half, where the name stands.
            EXPECT_LT(top.y() + tile(s)->height() / 2, c().Plan->height()) << "slot " << s;
        }
        QTest::mouseClick(c().End_button, Qt::LeftButton);
        ASSERT_EQ(session.Opt, kOptNone);
    }
}
