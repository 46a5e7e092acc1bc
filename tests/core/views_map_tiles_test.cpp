#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "case_names.h"
#include "recording_map_pictures.h"
#include "views/map_grid.h"
#include "views/map_regions.h"
#include "views/map_tiles.h"
#include "views/map_travel.h"

namespace {

// The example region's map state with the table built and row 1 in use.
MapState regionOne() {
    MapState m;
    BuildRegionTable(m);
    m.Cur_Region = 1;
    SelectRegion(m);
    return m;
}

// --- region table -----------------------------------------------------------------------------------

TEST(MapRegions, TwelveRowsFiveNamedTileTheOverview) {
    const std::vector<MapRegion> t = RegionTable();
    ASSERT_EQ(t.size(), 12u);
    double area = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const MapRegion& r = t[i];
        const bool named = i < 4 || i == 7;
        EXPECT_EQ(!r.Name.empty(), named) << "row " << i + 1;
        EXPECT_EQ(!r.Prefix.empty(), named);
        if (named) {
            EXPECT_EQ(r.Prefix.size(), 15u) << "12-character directory and a 3-letter code";
            EXPECT_EQ(r.Prefix.substr(12) + "_map1.gif", r.Thumb);
        }
        for (float e : {r.Xmin, r.Xmax, r.Ymin, r.Ymax}) EXPECT_EQ(std::fmod(e, 0.125f), 0.0f);
        area += (r.Xmax - r.Xmin) * (r.Ymax - r.Ymin);
        for (size_t j = 0; j < i; ++j) {
            const MapRegion& o = t[j];
            const bool overlap = r.Xmin < o.Xmax && o.Xmin < r.Xmax && r.Ymin < o.Ymax && o.Ymin < r.Ymax;
            EXPECT_FALSE(overlap) << "rows " << j + 1 << " and " << i + 1;
        }
    }
    MapState m;
    BuildRegionTable(m);
    EXPECT_DOUBLE_EQ(area, (m.All_Xmax - m.All_Xmin) * (m.All_Ymax - m.All_Ymin));
    // The example region's roads (121.7..122.3 W, 37.0..37.5 N) lie inside row 1.
    EXPECT_EQ(RegionHolding(m, 121.71f, 37.01f), 1);
    EXPECT_EQ(RegionHolding(m, 122.29f, 37.49f), 1);
}

// --- tile names -------------------------------------------------------------------------------------

struct NameCase {
    int level;
    float x, y;
    const char* name;
};

class MapTileName : public ::testing::TestWithParam<NameCase> {};

INSTANTIATE_TEST_SUITE_P(
    Table, MapTileName,
    ::testing::Values(
        // the worked example: quadrangle 37/121, Y eighth 3 ("c"), X eighth 8, column 4, row 3
        NameCase{4, 121.91f, 37.31f, "TOPO\\SKCMAP\\q37121c8\\024t0403.gif"},
        NameCase{5, 121.91f, 37.31f, "TOPO\\SKCMAP\\q37121c8\\012t0806.gif"},
        // levels 2 and 3 are anchored at the region's top left corner (122.375 W, 37.5 N)
        NameCase{2, 122.37f, 37.49f, "TOPO\\SKCMAP\\skc_map2\\2l0101.gif"},
        NameCase{2, 122.0f, 37.3f, "TOPO\\SKCMAP\\skc_map2\\2l0201.gif"},
        NameCase{3, 122.37f, 37.49f, "TOPO\\SKCMAP\\skc_map3\\3l0101.gif"},
        NameCase{3, 121.63f, 37.01f, "TOPO\\SKCMAP\\skc_map3\\3l1208.gif"},
        // on a border at levels 2 and 3: the tile below and to the right
        NameCase{2, 122.125f, 37.25f, "TOPO\\SKCMAP\\skc_map2\\2l0202.gif"},
        NameCase{3, 122.3125f, 37.375f, "TOPO\\SKCMAP\\skc_map3\\3l0203.gif"},
        // on a quadrangle's lower edge: its last row, 5 or 10 (no row 6 or 11 exists)
        NameCase{4, 121.91f, 37.125f, "TOPO\\SKCMAP\\q37121b8\\024t0405.gif"},
        NameCase{5, 121.91f, 37.125f, "TOPO\\SKCMAP\\q37121b8\\012t0810.gif"},
        // on its right-hand edge: its last column
        NameCase{4, 121.875f, 37.31f, "TOPO\\SKCMAP\\q37121c8\\024t0503.gif"},
        NameCase{5, 121.875f, 37.31f, "TOPO\\SKCMAP\\q37121c8\\012t1006.gif"},
        // the quadrangle's top left tile
        NameCase{4, 121.99f, 37.37f, "TOPO\\SKCMAP\\q37121c8\\024t0101.gif"}),
    [](const auto& k) { return CaseNameOf("level", k.param.level, "x", k.param.x, "y", k.param.y); });

TEST_P(MapTileName, NamesTheTileHoldingThePoint) {
    const NameCase& c = GetParam();
    MapState m = regionOne();
    m.Map_Level = c.level;
    m.Map_X = c.x;
    m.Map_Y = c.y;
    ASSERT_TRUE(Get_Map_Location(m));
    EXPECT_EQ(Get_Map_Name(m), c.name);
    // The tile's extents hold the point.
    Get_Map_MinMax(m, 0);
    EXPECT_LE(m.Tile[0].Xmin, c.x + 1e-5);
    EXPECT_GE(m.Tile[0].Xmax, c.x - 1e-5);
    EXPECT_LE(m.Tile[0].Ymin, c.y + 1e-5);
    EXPECT_GE(m.Tile[0].Ymax, c.y - 1e-5);
    EXPECT_NEAR(m.Tile[0].Xmax - m.Tile[0].Xmin, m.Tile_Size[c.level], 1e-5);
}

TEST(MapTileName, WorkedExampleTileBordersAndRegionPicture) {
    MapState m = regionOne();
    m.Map_Level = 4;
    m.Map_X = 121.91f;
    m.Map_Y = 37.31f;
    ASSERT_TRUE(Get_Map_Location(m));
    EXPECT_EQ(m.Quad_Ydeg, 37);
    EXPECT_EQ(m.Quad_Xdeg, 121);
    EXPECT_EQ(m.Quad_Yeighth, 3);
    EXPECT_EQ(m.Quad_Xeighth, 8);
    Get_Map_MinMax(m, 3);
    EXPECT_NEAR(m.Tile[3].Xmax, 121.925, 1e-5);
    EXPECT_NEAR(m.Tile[3].Xmin, 121.900, 1e-5);
    EXPECT_NEAR(m.Tile[3].Ymax, 37.325, 1e-5);
    EXPECT_NEAR(m.Tile[3].Ymin, 37.300, 1e-5);
    EXPECT_EQ(RegionPictureName(m), "TOPO\\SKCMAP\\skc_map1\\1l0101.gif");
}

// Every point of the region lies in the tile it is named for, at every level.
TEST(MapTileName, EveryPointLiesInItsOwnTile) {
    MapState m = regionOne();
    for (int level = 2; level <= 5; ++level) {
        m.Map_Level = level;
        for (float x = 121.6251f; x < 122.375f; x += 0.0173f) {
            for (float y = 37.0001f; y < 37.5f; y += 0.0119f) {
                m.Map_X = x, m.Map_Y = y;
                ASSERT_TRUE(Get_Map_Location(m));
                Get_Map_MinMax(m, 0);
                const MapTile& t = m.Tile[0];
                ASSERT_TRUE(t.Xmin <= x + 1e-5 && x - 1e-5 <= t.Xmax && t.Ymin <= y + 1e-5 &&
                            y - 1e-5 <= t.Ymax)
                    << "level " << level << " x " << x << " y " << y;
                ASSERT_GE(m.Tile_Row, 1);
                ASSERT_GE(m.Tile_Col, 1);
                if (level >= 4) {
                    ASSERT_LE(m.Tile_Row, level == 4 ? 5 : 10);
                    ASSERT_LE(m.Tile_Col, level == 4 ? 5 : 10);
                }
            }
        }
    }
}

TEST(MapTileName, PointsThatCannotBeNamedAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Bad {
        int level;
        float x, y;
    };
    for (const Bad& b :
         {Bad{2, nan, 37.2f}, Bad{4, 121.9f, inf}, Bad{4, 5000.0f, 37.3f}, Bad{5, 121.9f, -3.0f},
          Bad{3, 160.0f, 37.3f}, Bad{2, 121.9f, -1e30f}, Bad{6, 121.9f, 37.3f}}) {
        MapState m = regionOne();
        m.Map_Level = b.level;
        m.Map_X = b.x, m.Map_Y = b.y;
        m.Tile_Row = 77;
        EXPECT_FALSE(Get_Map_Location(m)) << b.level << " " << b.x << " " << b.y;
        EXPECT_EQ(m.Tile_Row, 77);
    }
}

// --- the grid ---------------------------------------------------------------------------------------

class MapGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        m.Plan_Width = 600;
        m.Plan_Height = 500;
        Region_Overview(m, v, pics);
        m.Cur_Region = 1;
        ASSERT_TRUE(Region_Load(m, v, pics));
    }
    // Zooms as the map level list does.
    CenterResult zoom(int level, float x, float y) {
        m.Last_Level = m.Map_Level;
        m.Map_Level = level;
        m.Map_X = x, m.Map_Y = y;
        return Center_Map(m, v, pics);
    }
    // A travel event at plan pixel (px, py), given to the tile under it as the window would.
    TravelStep travelAt(double px, double py, TravelOpt opt) {
        for (int s = 0; s < 12; ++s) {
            const double x = px - m.Box_Left - m.Slot[s].Left, y = py - m.Box_Top - m.Slot[s].Top;
            if (x >= 0 && y >= 0 && x < m.Slot[s].Width && y < m.Slot[s].Height) {
                return Travel(m, v, pics, s, x, y, opt);
            }
        }
        ADD_FAILURE() << "no tile under " << px << "," << py;
        return {};
    }
    void expectContiguousGrid() {
        for (int s = 0; s < 12; ++s) {
            EXPECT_EQ(m.Cache[s].Name, m.Tile[s].Name);
            EXPECT_EQ(pics.cache[s], pics.slot[s]);
            if (s % 4 != 3) {
                EXPECT_NEAR(m.Tile[s].Xmin, m.Tile[s + 1].Xmax, 1e-5) << s;
            }
            if (s < 8) {
                EXPECT_NEAR(m.Tile[s].Ymin, m.Tile[s + 4].Ymax, 1e-5) << s;
            }
        }
    }
    MapState m;
    ViewState v;
    RecordingMapPictures pics;
};

TEST_F(MapGrid, RegionLoadMeasuresLevelsAndShowsTheOverview) {
    EXPECT_EQ(m.Map_Level, 1);
    EXPECT_EQ(m.Level_Width[1], 150);
    EXPECT_EQ(m.Level_Height[1], 125);
    for (int level = 2; level <= 5; ++level) EXPECT_EQ(m.Level_Width[level], 200);
    // The overview: 4 x 3 regions of 150 x 125 pixels, row 1 in the second column of the middle row.
    EXPECT_EQ(m.Box_Width, 600);
    EXPECT_EQ(m.Box_Height, 375);
    EXPECT_EQ(m.Slot[0].Left, 150);
    EXPECT_EQ(m.Slot[0].Top, 125);
    EXPECT_EQ(pics.slot[0], "region1");
    EXPECT_EQ(pics.slot[4], "");  // an extents-only row
    // Centred on the region: its centre is the plan's centre.
    EXPECT_NEAR((v.Plan_Xmax + v.Plan_Xmin) / 2, 122.0, 1e-4);
    EXPECT_NEAR((v.Plan_Ymax + v.Plan_Ymin) / 2, 37.25, 1e-4);
}

TEST_F(MapGrid, CentringPutsThePointInThePlanCentreAtEveryLevel) {
    for (int level : {2, 3, 4, 5, 3}) {
        ASSERT_EQ(zoom(level, 121.91f, 37.31f).kind, CenterResult::Shown);
        EXPECT_EQ(m.Map_Level, level);
        EXPECT_NEAR((v.Plan_Xmax + v.Plan_Xmin) / 2, 121.91, 1e-4) << level;
        EXPECT_NEAR((v.Plan_Ymax + v.Plan_Ymin) / 2, 37.31, 1e-4) << level;
        EXPECT_EQ(m.Box_Width, 800);
        EXPECT_EQ(m.Box_Height, 750);
        EXPECT_FLOAT_EQ(m.Map_X, 121.91f);  // the point is kept for the next zoom
        expectContiguousGrid();
    }
    // Back to the overview from level 3.
    ASSERT_EQ(zoom(1, 121.91f, 37.31f).kind, CenterResult::Shown);
    EXPECT_EQ(m.Box_Width, 600);
    EXPECT_EQ(pics.slot[0], "region1");
}

TEST_F(MapGrid, ATileAlreadyShownComesFromTheCache) {
    zoom(4, 121.91f, 37.31f);
    const size_t reads = pics.loads.size();
    const int hits = pics.cacheHits;
    // A small move inside the same grid reuses all twelve pictures.
    m.Map_X = 121.9101f;
    m.Last_Level = 4;
    Get_All_Maps(m, v, pics);
    EXPECT_EQ(pics.loads.size(), reads);
    EXPECT_EQ(pics.cacheHits, hits + 12);
}

TEST_F(MapGrid, ZoomFromTheOverviewSwitchesRegionOnlyOntoAnotherNamedRegion) {
    // Inside the region in use: it stays, and the map zooms.
    ASSERT_EQ(zoom(2, 122.1f, 37.2f).kind, CenterResult::Shown);
    EXPECT_EQ(m.Cur_Region, 1);
    EXPECT_EQ(m.Map_Level, 2);
    // Onto Oak Valley (row 2), whose tiles are not installed: nothing changes, the list may retry.
    zoom(1, 122.1f, 37.2f);
    const ViewState before = v;
    const CenterResult r = zoom(3, 121.3f, 37.2f);
    EXPECT_EQ(r.kind, CenterResult::RegionMissing);
    EXPECT_EQ(r.region, 2);
    EXPECT_EQ(m.Cur_Region, 1);
    EXPECT_EQ(m.Map_Level, 1);
    EXPECT_EQ(m.Cur_Prefix, "TOPO\\SKCMAP\\skc");
    EXPECT_EQ(v.Plan_Xmax, before.Plan_Xmax);
    EXPECT_EQ(pics.regionLoads.back(), "TOPO\\OKVMAP\\okv_map1\\1l0101.gif");
    // Once installed, the same zoom opens Oak Valley at level 1, centred on it.
    pics.installedPrefix = "TOPO\\OKVMAP\\";
    ASSERT_EQ(zoom(3, 121.3f, 37.2f).kind, CenterResult::Shown);
    EXPECT_EQ(m.Cur_Region, 2);
    EXPECT_EQ(m.Prev_Region, 1);
    EXPECT_EQ(m.Map_Level, 1);
    EXPECT_NEAR((v.Plan_Xmax + v.Plan_Xmin) / 2, 121.25, 1e-4);
    // Onto the open sea (a row of extents only): the region stays and the map zooms.
    zoom(1, 121.3f, 37.2f);
    ASSERT_EQ(zoom(2, 122.7f, 37.2f).kind, CenterResult::Shown);
    EXPECT_EQ(m.Cur_Region, 2);
    EXPECT_EQ(m.Map_Level, 2);
}

TEST_F(MapGrid, APointOutsideEveryRegionIsRefused) {
    zoom(3, 122.1f, 37.2f);
    const MapState before = m;
    for (float x : {124.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const CenterResult r = zoom(4, x, 37.2f);
        EXPECT_EQ(r.kind, CenterResult::Refused);
        EXPECT_EQ(m.Map_Level, 3);
        EXPECT_EQ(m.Box_Left, before.Box_Left);
        EXPECT_EQ(m.Tile[0].Name, before.Tile[0].Name);
    }
}

TEST_F(MapGrid, ShiftsKeepThePictureAndLoadTheNewRowOrColumn) {
    zoom(3, 122.0f, 37.25f);
    for (int n : {2, 7, 4, 5}) {
        const MapState before = m;
        ASSERT_TRUE(Shift_Over(m, v, pics, n));
        const double s = m.Tile_Size[3];
        switch (n) {
            case 2:
                for (int i = 0; i < 8; ++i) EXPECT_EQ(m.Tile[i + 4].Name, before.Tile[i].Name);
                EXPECT_EQ(m.Box_Top, before.Box_Top - 250);
                EXPECT_NEAR(m.Tile[0].Ymax, before.Tile[0].Ymax + s, 1e-5);
                break;
            case 7:
                for (int i = 0; i < 8; ++i) EXPECT_EQ(m.Tile[i].Name, before.Tile[i + 4].Name);
                EXPECT_EQ(m.Box_Top, before.Box_Top + 250);
                break;
            case 4:
                for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) EXPECT_EQ(m.Tile[i + 1].Name, before.Tile[i].Name);
                EXPECT_EQ(m.Box_Left, before.Box_Left - 200);
                EXPECT_NEAR(m.Tile[0].Xmax, before.Tile[0].Xmax + s, 1e-5);
                break;
            case 5:
                for (int i : {1, 2, 3, 5, 6, 7, 9, 10, 11})
                    EXPECT_EQ(m.Tile[i - 1].Name, before.Tile[i].Name);
                EXPECT_EQ(m.Box_Left, before.Box_Left + 200);
                break;
        }
        // The plan shows the same map: the visible limits did not move.
        EXPECT_NEAR(v.Plan_Xmax, 122.0 + (before.Plan_Width / 800.0) * 4 * s / 2, 1e-4);
        EXPECT_EQ(m.Map_X, before.Map_X);
        expectContiguousGrid();
    }
    EXPECT_FALSE(Shift_Over(m, v, pics, 3));
}

// --- travel -----------------------------------------------------------------------------------------

TEST(MapTravel, EdgeZonesAndSteps) {
    MapState m;
    m.Plan_Width = 1000, m.Plan_Height = 500;
    m.Box_Width = 2000, m.Box_Height = 1000;
    m.Slot[5] = {500, 250, 500, 250};
    m.Box_Left = -500, m.Box_Top = -250;  // slot 5 starts at the plan's top left corner
    struct Zone {
        double x, y;
        int code;
    };
    for (const Zone& z :
         {Zone{50, 20, 1}, Zone{500, 20, 2}, Zone{950, 20, 3}, Zone{50, 250, 4}, Zone{500, 250, 5},
          Zone{950, 250, 6}, Zone{50, 480, 7}, Zone{99.9, 451, 7}, Zone{100, 450, 5}, Zone{1001, 250, 0}}) {
        EXPECT_EQ(TravelZone(m, 5, z.x, z.y), z.code) << z.x << "," << z.y;
        EXPECT_EQ(Check_For_Travel(m, 5, z.x, z.y), z.code) << z.x << "," << z.y;
        EXPECT_EQ(m.Travel_Armed, z.code != 5 && z.code != 0 ? 1 : 0);
    }
    struct Band {
        double p;
        int dx, dy;
    };
    for (const Band& b :
         {Band{0, 0, 0}, Band{10, -2, -2}, Band{200, -1, -1}, Band{399, -1, -1}, Band{400, 0, -1},
          Band{599, 0, 0}, Band{600, 1, 1}, Band{800, 2, 2}, Band{1000, 0, 2}}) {
        EXPECT_EQ(TravelDeltaX(b.p, 1000), b.dx) << b.p;
        EXPECT_EQ(TravelDeltaY(b.p, 1000), b.dy) << b.p;
    }
}

TEST_F(MapGrid, TravelAtTheRegionsTopEdgeStopsAtTheMargin) {
    zoom(2, 122.0f, 37.25f);  // the plan's top edge is the region's
    ASSERT_EQ(m.Tile[0].Ymax, m.Cur_Ymax);
    ASSERT_EQ(m.Box_Top, 0);
    const std::string top = m.Tile[0].Name;
    for (int i = 0; i < 400; ++i) travelAt(300, 40, TravelOpt::Drag);  // pointing up
    EXPECT_EQ(m.Tile[0].Name, top);
    EXPECT_NEAR(m.Box_Top, 0.05 * m.Plan_Height, 1e-4);
}

TEST_F(MapGrid, TravelDownAddsRowsAndRedrawsOnRelease) {
    zoom(3, 122.0f, 37.45f);
    const float top = m.Tile[0].Ymax;
    int moved = 0;
    for (int i = 0; i < 600; ++i) moved += travelAt(300, 460, TravelOpt::Drag).moved;  // pointing down
    EXPECT_GT(moved, 0);
    EXPECT_LT(m.Tile[0].Ymax, top);  // rows were added below and the top ones dropped
    EXPECT_GE(m.Box_Top, -m.Level_Height[3] - 2);
    expectContiguousGrid();
    m.Travel_Armed = 1;
    const TravelStep last = travelAt(300, 460, TravelOpt::Release);
    EXPECT_TRUE(last.redrawRoads);
    EXPECT_EQ(last.arrow, 8);
    EXPECT_EQ(m.Travel_Armed, 0);
}

// Tiles shown at 2.5 times their picture size: each step moves the frame 2.5 times as far.
TEST_F(MapGrid, TravelStepsGrowWithTheTilesMagnification) {
    zoom(3, 122.0f, 37.3f);
    for (double unit : {1.0, 2.5}) {
        m.Travel_Step = unit;
        const double left = m.Box_Left, top = m.Box_Top;
        travelAt(30, 250, TravelOpt::Drag);  // far left, halfway down: two pixels to the left
        EXPECT_DOUBLE_EQ(m.Box_Left - left, 2 * unit) << unit;
        EXPECT_DOUBLE_EQ(m.Box_Top, top) << unit;
    }
}

}  // namespace
