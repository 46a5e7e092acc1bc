// The real sample region (Monaco) imported whole: a rider builds a route by pointing that ends at a
// dead end, saves it and prints it.
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "osm/road_ends.h"
#include "osm_window_fixture.h"
#include "real_sample.h"

namespace {

class RealSampleWindowTest : public OsmWindowTest {
  protected:
    void SetUp() override {
        OsmWindowTest::SetUp();
        openImported(real_sample::Import(real_sample::Extract()));
    }

    bool isEnd(int id) const {
        return id >= 1001 && IsRoadEndName(Trim(session.roads.Road[static_cast<size_t>(id)].Name));
    }

    // A road ending at a dead end, with a crossroad to start at and a plain point to point at, as far
    // from every other road's points as any: the road, its plain point, its crossroad point and its end
    // point (1-based).
    struct Pick {
        int road = 0, plain = 0, cross = 0, end = 0;
    };
    Pick deadEndRoad() const {
        Pick best;
        double bestClear = 0;
        const RoadDatabase& db = session.roads;
        for (int n : db.Road_List) {
            const RoadEntry& r = db.Road[static_cast<size_t>(n)];
            if (r.Kind != 1 || r.Npts() < 3 || !isEnd(r.Pts.back().Id)) continue;
            int cross = 0;
            for (int i = 1; i <= r.Npts(); ++i)
                if (r.Point(i).Id >= 11 && r.Point(i).Id <= 999) cross = i;
            for (int i = 2; cross && i < r.Npts(); ++i) {
                if (r.Point(i).Id != 1) continue;
                const double clear = clearance(n, r.Point(i));
                if (clear > bestClear) bestClear = clear, best = {n, i, cross, r.Npts()};
            }
        }
        return best;
    }

    double clearance(int self, const Road_Point& p) const {
        double nearest = 1e9;
        for (int n : session.roads.Road_List)
            if (n != self)
                for (const Road_Point& q : session.roads.Road[static_cast<size_t>(n)].Pts)
                    nearest = std::min<double>(nearest,
                                               std::hypot(q.X - p.X, (q.Y - p.Y) * session.roads.XYFACTOR));
        return nearest;
    }

    // The T_list line of point i of the road: the crossroads are listed in point order.
    int lineOf(const RoadEntry& r, int i) const {
        int line = 0;
        for (int k = 1; k <= i; ++k) line += r.Point(k).Id >= 2;
        return line;
    }
};

}  // namespace

TEST_F(RealSampleWindowTest, ARouteToADeadEndIsBuiltByPointingSavedAndPrinted) {
    EXPECT_TRUE(fake.dialogs.messages.empty()) << testing::PrintToString(titles());
    const Pick pick = deadEndRoad();
    ASSERT_NE(pick.road, 0);
    const RoadEntry& road = session.roads.Road[static_cast<size_t>(pick.road)];
    ASSERT_TRUE(Choose(form->menus.Routes, form->menus.Create_a_New_Route));
    int area = 0;
    for (int k = 0; k < session.roads.Area_Count() && area == 0; ++k)
        for (int n : session.roads.Area[static_cast<size_t>(k)].Roads)
            if (n == pick.road) area = k + 1;
    ASSERT_NE(area, 0);
    const AreaRecord& a = session.roads.Area[static_cast<size_t>(area - 1)];
    press(onPlan(a.Center_X, a.Center_Y));
    press(onPlan(road.Point(pick.plain).X, road.Point(pick.plain).Y));
    ASSERT_EQ(session.building.Work_Pts, std::vector<int16_t>{static_cast<int16_t>(pick.road)});

    // From its crossroad to its end: the end is listed among the crossroads like a landmark.
    clickRow(c().T_list, lineOf(road, pick.cross));
    const std::string endName = Trim(session.roads.Road[static_cast<size_t>(road.Pts.back().Id)].Name);
    const std::vector<std::string> listed = lines(c().T_list);
    ASSERT_NE(std::find_if(listed.begin(), listed.end(),
                           [&](const std::string& l) { return l.find(endName) != std::string::npos; }),
              listed.end());
    clickRow(c().T_list, lineOf(road, pick.end));
    ASSERT_EQ(session.building.Work_Pts.size(), 3u);
    EXPECT_EQ(session.building.Work_Pts.back(), road.Pts.back().Id);

    saveRoute("To the end of the road");
    ASSERT_EQ(session.routes.Route_Count(), 1);
    const std::vector<std::string> listing = lines(c().T_list);
    ASSERT_FALSE(listing.empty());
    EXPECT_NE(listing.back().find(endName), std::string::npos) << listing.back();
    EXPECT_NE(text(c().Miles_text), "  0.00");

    const std::string said = printPlanSheet();
    ASSERT_EQ(said.rfind("The printout was written to\n", 0), 0u) << said;
    EXPECT_TRUE(std::filesystem::exists(said.substr(said.find('\n') + 1)));
}
