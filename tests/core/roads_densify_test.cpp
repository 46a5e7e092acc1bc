/*
 * Tests how DensifyRoad and DensifyRoads add grid points (Id -1) wherever a road's segments cross
 * the X and Y grid lines, which the cases put at multiples of 0.0125. Each new point takes its
 * Dist and Elev by straight interpolation between the two stored points around it. roadOf builds a
 * road from plain doubles and expectPoints compares the result within small tolerances. The tests
 * cover the geometry of single segments, the cap on points per road, and how the whole-database
 * run names the first road that overflows and stops there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numtext.h"
#include "fake_platform.h"
#include "roads/densify.h"

namespace {

// Doubles are used here for readable cases; roadOf narrows them to the int16 id and float fields
// that Road_Point stores.
struct Pt {
    int id;
    double x, y, dist, elev;
};

RoadEntry roadOf(const std::vector<Pt>& pts) {
    RoadEntry r;
    for (const Pt& p : pts)
        r.Pts.push_back({static_cast<int16_t>(p.id), static_cast<float>(p.x), static_cast<float>(p.y),
                         static_cast<float>(p.dist), static_cast<float>(p.elev)});
    return r;
}

// The count is asserted first, so the loop never indexes past Pts when a case gains or loses
// points.
void expectPoints(const RoadEntry& road, const std::vector<Pt>& want) {
    ASSERT_EQ(road.Npts(), static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        const Road_Point& p = road.Pts[i];
        EXPECT_EQ(p.Id, want[i].id);
        // Coordinates are checked to 1e-5, well inside the 0.0125 grid spacing, while Dist and
        // Elev get looser bounds to allow for float interpolation.
        EXPECT_NEAR(p.X, want[i].x, 1e-5);
        EXPECT_NEAR(p.Y, want[i].y, 1e-5);
        EXPECT_NEAR(p.Dist, want[i].dist, 1e-4);
        EXPECT_NEAR(p.Elev, want[i].elev, 1e-3);
    }
}

struct SegmentCase {
    const char* what;
    std::vector<Pt> stored;
    std::vector<Pt> densified;
};

// Fractions along a segment from 37.0110 (as a single real) to the grid line 37.0375.
const double kFrom = static_cast<float>(37.0110);
// For example, (37.0125 - 37.0110) / 0.0265 is about 0.0566, so that grid point carries Dist of
// about 0.170 and Elev of about 117.
const double kT1 = (37.0125 - kFrom) / (37.0375 - kFrom);
const double kT2 = (37.0250 - kFrom) / (37.0375 - kFrom);

// Survey values run from 0 to 3 miles and from 100 to 400 feet, so a grid point at fraction t of its
// segment carries Dist 3t and Elev 100 + 300t.
TEST(Densify, GridPointsOfOneSegment) {
    const std::vector<SegmentCase> cases = {
        {"both ends in one cell",
         {{1, 0.0130, 0.0130, 0, 100}, {1, 0.0240, 0.0240, 3, 400}},
         {{1, 0.0130, 0.0130, 0, 100}, {1, 0.0240, 0.0240, 3, 400}}},
        {"three X lines going up",
         {{1, 0.0100, 0.0110, 0, 100}, {1, 0.0400, 0.0110, 3, 400}},
         {{1, 0.0100, 0.0110, 0, 100},
          {-1, 0.0125, 0.0110, 0.25, 125},
          {-1, 0.0250, 0.0110, 1.5, 250},
          {-1, 0.0375, 0.0110, 2.75, 375},
          {1, 0.0400, 0.0110, 3, 400}}},
        {"the same lines going down, in reverse order",
         {{1, 0.0400, 0.0110, 0, 100}, {1, 0.0100, 0.0110, 3, 400}},
         {{1, 0.0400, 0.0110, 0, 100},
          {-1, 0.0375, 0.0110, 0.25, 125},
          {-1, 0.0250, 0.0110, 1.5, 250},
          {-1, 0.0125, 0.0110, 2.75, 375},
          {1, 0.0100, 0.0110, 3, 400}}},
        {"ending on a line adds nothing there",
         {{1, 0.0100, 0.0110, 0, 100}, {1, 0.0250, 0.0110, 3, 400}},
         {{1, 0.0100, 0.0110, 0, 100}, {-1, 0.0125, 0.0110, 0.5, 150}, {1, 0.0250, 0.0110, 3, 400}}},
        {"starting on a line going down adds a point at the start",
         {{1, 0.0250, 0.0110, 0, 100}, {1, 0.0100, 0.0110, 3, 400}},
         {{1, 0.0250, 0.0110, 0, 100},
          {-1, 0.0250, 0.0110, 0, 100},
          {-1, 0.0125, 0.0110, 2.5, 350},
          {1, 0.0100, 0.0110, 3, 400}}},
        {"starting on a line going up takes the next line",
         {{1, 0.0250, 0.0110, 0, 100}, {1, 0.0400, 0.0110, 3, 400}},
         {{1, 0.0250, 0.0110, 0, 100}, {-1, 0.0375, 0.0110, 2.5, 350}, {1, 0.0400, 0.0110, 3, 400}}},
        {"below zero the cell is the one below",
         {{1, -0.0010, 0.0110, 0, 100}, {1, 0.0010, 0.0110, 3, 400}},
         {{1, -0.0010, 0.0110, 0, 100}, {-1, 0.0, 0.0110, 1.5, 250}, {1, 0.0010, 0.0110, 3, 400}}},
        {"two negative values in one cell",
         {{1, -0.0010, 0.0110, 0, 100}, {1, -0.0120, 0.0110, 3, 400}},
         {{1, -0.0010, 0.0110, 0, 100}, {1, -0.0120, 0.0110, 3, 400}}},
        {"Y lines at map latitudes, ending on one",
         {{1, 122.0010, 37.0110, 0, 100}, {1, 122.0010, 37.0375, 3, 400}},
         {{1, 122.0010, 37.0110, 0, 100},
          {-1, 122.0010, 37.0125, 3 * kT1, 100 + 300 * kT1},
          {-1, 122.0010, 37.0250, 3 * kT2, 100 + 300 * kT2},
          {1, 122.0010, 37.0375, 3, 400}}},
        {"X at map longitudes, starting on a line going down",
         {{1, 122.0125, 37.0110, 0, 100}, {1, 122.0050, 37.0110, 3, 400}},
         {{1, 122.0125, 37.0110, 0, 100}, {-1, 122.0125, 37.0110, 0, 100}, {1, 122.0050, 37.0110, 3, 400}}},
        {"X and Y lines end up in travel order",
         {{1, 0.0100, 0.0100, 0, 100}, {1, 0.0400, 0.0200, 3, 400}},
         {{1, 0.0100, 0.0100, 0, 100},
          {-1, 0.0125, 0.0100 + 0.0100 / 12, 0.25, 125},
          {-1, 0.0175, 0.0125, 0.75, 175},
          {-1, 0.0250, 0.0150, 1.5, 250},
          {-1, 0.0375, 0.0200 - 0.0100 / 12, 2.75, 375},
          {1, 0.0400, 0.0200, 3, 400}}},
        {"shape points carry no survey data, so grid points beside them interpolate zeros",
         {{1, 0.0100, 0.0110, 2, 500}, {0, 0.0200, 0.0110, 0, 0}},
         {{1, 0.0100, 0.0110, 2, 500}, {-1, 0.0125, 0.0110, 1.5, 375}, {0, 0.0200, 0.0110, 0, 0}}},
        {"a single point stays as it is", {{1, 0.0125, 0.0125, 0, 100}}, {{1, 0.0125, 0.0125, 0, 100}}},
    };
    // A single scratch vector serves every case, so no result can depend on what an earlier case
    // left in it.
    std::vector<Road_Point> scratch;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RoadEntry road = roadOf(c.stored);
        // Every case fits within the cap, so each call must report success.
        EXPECT_TRUE(DensifyRoad(road, scratch));
        expectPoints(road, c.densified);
    }
}

// A straight road in X from 0.0010 across `lines` grid lines (each line adds one point).
RoadEntry roadAcross(int lines, double y1 = 0.0110, double y2 = 0.0110) {
    // The two surveyed ends share elevation 100 and span Dist 0 to 10. With equal Y both ends stay
    // in one Y cell, so only X lines add points.
    return roadOf({{1, 0.0010, y1, 0, 100}, {1, 0.0010 + kGridStep * lines, y2, 10, 100}});
}

// 348 crossings plus the two ends give exactly 350 points; 349 crossings would need 351, so that
// call fails and leaves the road as it was stored.
TEST(Densify, CapacityOf350PointsCountsGridPoints) {
    std::vector<Road_Point> scratch;
    RoadEntry fits = roadAcross(348);
    EXPECT_TRUE(DensifyRoad(fits, scratch));
    EXPECT_EQ(fits.Npts(), kMaxRoadPoints);

    RoadEntry over = roadAcross(349);
    const auto before = over.Pts;
    EXPECT_FALSE(DensifyRoad(over, scratch));
    EXPECT_EQ(over.Npts(), 2);
    EXPECT_EQ(over.Pts[1].X, before[1].X);

    // The X pass fits (347 lines, 349 points); the Y pass would add two more: the road keeps the X pass.
    RoadEntry late = roadAcross(347, 0.0110, 0.0110 + 2 * kGridStep);
    EXPECT_FALSE(DensifyRoad(late, scratch));
    // The first inserted point is still a grid point, which shows that the X-pass result stayed in
    // place while the Y pass was refused.
    EXPECT_EQ(late.Npts(), 349);
    EXPECT_EQ(late.Pts[1].Id, -1);

    // More points than a road holds overflow even where no grid line is crossed.
    RoadEntry crowded = roadOf(std::vector<Pt>(kMaxRoadPoints + 1, Pt{0, 0.0130, 0.0130, 0, 0}));
    EXPECT_FALSE(DensifyRoad(crowded, scratch));
    EXPECT_EQ(crowded.Npts(), kMaxRoadPoints + 1);
}

// Roads are taken in Road_List order. Road 11 gains its 3 grid points, road 12 (2 + 398 = 400)
// fails, and the run stops. Road 13 was never given points, roads 14 and 15 keep their 2, and road
// 16 is outside the list.
TEST(Densify, OverflowNamesTheRoadAndStopsTheRun) {
    RoadDatabase db;
    db.Road_List = {11, 12, 13, 14, 15};
    db.Road[11] = roadAcross(3);
    db.Road[12].Name = PadRight("Endless Grade", 25);
    db.Road[12].Pts = roadAcross(400 - 2).Pts;  // 400 points once densified
    db.Road[14] = roadAcross(3);
    db.Road[15] = roadAcross(3);
    db.Road[16] = roadAcross(3);  // not listed: never touched

    const Outcome densified = DensifyRoads(db);

    ASSERT_FALSE(densified.ok());
    EXPECT_EQ(densified.problem().text,
              "Too many checkpoints for road Endless Grade            .\nMax =  350");
    EXPECT_EQ(db.Road[11].Npts(), 5);
    EXPECT_EQ(db.Road[12].Npts(), 2);
    EXPECT_EQ(db.Road[13].Npts(), 0);
    EXPECT_EQ(db.Road[14].Npts(), 2);
    EXPECT_EQ(db.Road[15].Npts(), 2);
    EXPECT_EQ(db.Road[16].Npts(), 2);
}

// Road 12 is listed but has no points, and that must not count as a problem.
TEST(Densify, RoadsThatFitGiveNoProblem) {
    RoadDatabase db;
    db.Road_List = {11, 12};
    db.Road[11] = roadAcross(3);
    EXPECT_TRUE(DensifyRoads(db).ok());
    EXPECT_EQ(db.Road[11].Npts(), 5);
}

}  // namespace
