#include <gtest/gtest.h>

#include "roads/area_centers.h"

namespace {

TEST(AreaCenters, MeanOfEveryPointAndEmptyAreasNamed) {
    RoadDatabase db;
    db.Road_List = {11, 12, 14, 15};
    db.Road[11].Pts = {{1, 122.000f, 37.000f, 0, 10}, {-1, 122.002f, 37.004f, 0, 0}};
    db.Road[12].Pts = {{1, 122.006f, 37.002f, 0, 10}};
    db.Area.resize(5);
    db.Area[0].Roads = {11, 12};
    db.Area[1].Roads = {14};      // a place without points
    db.Area[2].Roads = {12};      // a road may be in several areas
    db.Area[3].Roads = {};        // no roads at all
    db.Area[4].Roads = {15, 11};  // one empty road among others
    db.Area[1].Center_X = 5;      // a stale value does not survive

    const std::vector<int> empty = CalcAreaCenters(db);

    EXPECT_NEAR(db.Area[0].Center_X, (122.000 + 122.002 + 122.006) / 3, 1e-4);
    EXPECT_NEAR(db.Area[0].Center_Y, 37.002, 1e-4);
    EXPECT_EQ(db.Area[1].Center_X, 0);
    EXPECT_EQ(db.Area[1].Center_Y, 0);
    EXPECT_FLOAT_EQ(db.Area[2].Center_X, 122.006f);
    EXPECT_EQ(db.Area[3].Center_X, 0);
    EXPECT_NEAR(db.Area[4].Center_X, 122.001, 1e-4);
    EXPECT_NEAR(db.Area[4].Center_Y, 37.002, 1e-4);

    EXPECT_EQ(empty, (std::vector<int>{2, 4}));
}

}  // namespace
