// The numbers behind the ride log charts: days, weeks, year colours and the miles axes.
#include <gtest/gtest.h>

#include "ridelog/ride_charts.h"
#include "ridelog/ride_list.h"
#include "ridelog/ridelog_file.h"

namespace {

std::string Line(const char* fileLine) {
    return Ride_Line(ReadRideLine(fileLine));
}

TEST(RideCharts, DaysAndWeeks) {
    const ChartRide r = ChartRideOf(Line("070415 M  42.5  2300. 15.2 Hills"));
    EXPECT_EQ(r.year, 7);
    EXPECT_EQ(r.bike, "M");
    EXPECT_FLOAT_EQ(r.feet, 2300);
    EXPECT_EQ(DayOfYear(ChartRideOf(Line("080301 R  10.0     0. 12.0 x"))), 61);  // year divisible by 4
    EXPECT_EQ(DayOfYear(ChartRideOf(Line("070301 R  10.0     0. 12.0 x"))), 60);
    EXPECT_EQ(WeekOfYear(DayOfYear(ChartRideOf(Line("070106 R  10.0     0. 12.0 x")))), 1);
    EXPECT_EQ(WeekOfYear(DayOfYear(ChartRideOf(Line("070107 R  10.0     0. 12.0 x")))), 2);
    EXPECT_EQ(DayOfYear(ChartRideOf(Line("071505 R  10.0     0. 12.0 hand-edited month"))), 339);
}

TEST(RideCharts, YearColoursLastYearLightRed) {
    const std::vector<std::string> lines{
        Line("050101 R  10.0     0. 12.0 a"), Line("060101 R  10.0     0. 12.0 b"),
        Line("070101 R  10.0     0. 12.0 c"), Line("050101 R  10.0     0. 12.0 d"),
        Line("070101 R  10.0     0. 12.0 e")};
    EXPECT_EQ(YearColours(lines), (std::vector<int>{1, 2, 0, 4, 0}));
    EXPECT_EQ(YearColours({lines[0]}), std::vector<int>{0});
    std::vector<std::string> many;
    for (int y = 10; y < 31; ++y)
        many.push_back(Line((std::to_string(y) + "0101 R  10.0     0. 12.0 x").c_str()));
    EXPECT_EQ(YearColours(many)[18], 1);  // the 19th group starts the colours again
}

TEST(RideCharts, MilesAxes) {
    std::vector<std::string> lines;
    for (int i = 0; i < 20; ++i) lines.push_back(Line("070601 R 100.0     0. 15.0 x"));
    EXPECT_EQ(CumulativeScale(lines).ymax, 2000);  // exactly 2000
    EXPECT_EQ(WeeklyScale(lines).ymax, 600);       // all in one week
    lines.push_back(Line("070901 R   0.5     0. 15.0 x"));
    EXPECT_EQ(CumulativeScale(lines).ymax, 4000);
    EXPECT_EQ(CumulativeScale(lines).step, 200);
    EXPECT_EQ(WeeklyScale({Line("070601 R 201.0     0. 15.0 x")}).step, 25);
    EXPECT_EQ(WeeklyScale({}).ymax, 240);
}

}  // namespace
