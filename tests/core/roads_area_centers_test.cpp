#include <gtest/gtest.h>

#include "common/error_report.h"
#include "fake_platform.h"
#include "roads/area_centers.h"

namespace {

TEST(AreaCenters, MeanOfEveryPointAndEmptyAreasReportedOneByOne) {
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
    ScriptedDialogs dialogs;

    Get_Area_Centers(db, dialogs);

    EXPECT_NEAR(db.Area[0].Center_X, (122.000 + 122.002 + 122.006) / 3, 1e-4);
    EXPECT_NEAR(db.Area[0].Center_Y, 37.002, 1e-4);
    EXPECT_EQ(db.Area[1].Center_X, 0);
    EXPECT_EQ(db.Area[1].Center_Y, 0);
    EXPECT_FLOAT_EQ(db.Area[2].Center_X, 122.006f);
    EXPECT_EQ(db.Area[3].Center_X, 0);
    EXPECT_NEAR(db.Area[4].Center_X, 122.001, 1e-4);
    EXPECT_NEAR(db.Area[4].Center_Y, 37.002, 1e-4);

    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const auto& m : dialogs.messages) {
        EXPECT_EQ(m.text, ErrorReportText("Get_Area_Centers", rw_errors::DivisionByZero()));
        EXPECT_EQ(m.title, "Routewright");
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
    }
}

}  // namespace
