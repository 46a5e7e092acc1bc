// The ride log in metric: the list, totals, printed listing and pace chart show km, metres and km/h
// while the rides keep their stored miles, feet and mph, and the pace classes stay those of the stored
// figures.
#include <gtest/gtest.h>

#include "common/file_read.h"
#include "ridelog/ride_charts.h"
#include "ridelog/ride_list.h"
#include "ridelog/ride_print_text.h"
#include "ridelog/ridelog_file.h"

namespace {

std::vector<Ride> FixtureRides() {
    auto lines = ReadTextLines(RW_TEST_DATA "/ridelog/RIDELOG1.LIB");
    return lines ? ParseRideLogLines(*lines).rides : std::vector<Ride>{};
}

TEST(RideLogMetric, ListShowsKmMetresAndKmhInTheSameColumns) {
    const RideListing list = Load_RideLog_List(FixtureRides(), {}, UnitSystem::Metric);
    ASSERT_EQ(list.lines.size(), 7u);
    EXPECT_EQ(list.lines[0], "060105 R  32.2   122. 23.3  M- Hills north");
    EXPECT_EQ(list.lines[5], "070415 R  68.4   701. 24.5 MB  Hills");
    EXPECT_EQ(list.lines[6], "070416 R   0.0   152. 19.3     hand-edited, no distance");
    EXPECT_EQ(list.label2, "217 km total.");
    EXPECT_EQ(list.label3, "1768 metres of climbing.");
    // The stored totals stay in miles and feet.
    EXPECT_DOUBLE_EQ(list.miles, 135.0);
    EXPECT_DOUBLE_EQ(list.feet, 5800.0);
}

TEST(RideLogMetric, PaceCodesAreThoseOfTheStoredFigures) {
    const std::vector<Ride> rides = FixtureRides();
    const RideListing imperial = Load_RideLog_List(rides, {});
    const RideListing metric = Load_RideLog_List(rides, {}, UnitSystem::Metric);
    ASSERT_EQ(imperial.lines.size(), metric.lines.size());
    for (size_t i = 0; i < rides.size(); ++i) {
        SCOPED_TRACE(imperial.lines[i]);
        EXPECT_EQ(metric.lines[i].substr(27), imperial.lines[i].substr(27));  // pace code and description
        EXPECT_EQ(metric.lines[i].substr(0, 8), imperial.lines[i].substr(0, 8));
    }
}

// A km figure is 1.6 times the miles: the largest the file can hold shows as stars of its width, so the
// columns after it stay in place.
TEST(RideLogMetric, AFigureTooWideForItsColumnKeepsTheColumns) {
    Ride r;
    r.Date = "070101";
    r.Bike = "R";
    r.Miles = 9000;
    r.Feet = 100;
    r.Speed = 15;
    r.Desc = "long";
    const std::string line = Ride_Line(r, UnitSystem::Metric);
    EXPECT_EQ(line.substr(8, 6), "******");
    EXPECT_EQ(line.substr(31), "long");
}

TEST(RideLogMetric, PrintedListingHeadsAndRatiosInMetric) {
    const std::vector<std::string> heading = ListingHeading("Ann", UnitSystem::Metric);
    EXPECT_EQ(heading[3], "    (yymmdd)    (km) (metres) (km/h)  Ratio  Pace  Description");
    EXPECT_EQ(heading[3].size(), ListingHeading("Ann")[3].size());
    const RideListing list = Load_RideLog_List(FixtureRides(), {}, UnitSystem::Metric);
    // Metres a km keep a decimal: 701 m over 68.4 km.
    EXPECT_EQ(ListingPrintLine(list.lines[5], UnitSystem::Metric),
              "     070415    68.4      701.   24.5   10.2   MB   Hills");
}

// Each listed ride stands where its stored figures put it, within what the columns' rounding moves it.
TEST(RideLogMetric, PaceChartPlacesRidesByTheirStoredFigures) {
    const std::vector<Ride> rides = FixtureRides();
    const RideListing imperial = Load_RideLog_List(rides, {});
    const RideListing metric = Load_RideLog_List(rides, {}, UnitSystem::Metric);
    for (size_t i = 0; i < rides.size(); ++i) {
        SCOPED_TRACE(imperial.lines[i]);
        double ix = 0, iy = 0, mx = 0, my = 0;
        const bool placed = PacePoint(ChartRideOf(imperial.lines[i]), ix, iy);
        ASSERT_EQ(PacePoint(ChartRideOf(metric.lines[i]), mx, my, UnitSystem::Metric), placed);
        if (!placed) continue;
        EXPECT_NEAR(mx, ix, 0.5);
        EXPECT_NEAR(my, iy, 0.05);
    }
    // The nearest line to a stored point is the same ride in either system.
    EXPECT_EQ(NearestPaceLine(metric.lines, 125, 11, UnitSystem::Metric), 2);
}

TEST(RideLogMetric, PaceGridIsRoundInTheShownUnits) {
    const std::vector<PaceGridLine> across = PaceGridAcross(UnitSystem::Metric);
    ASSERT_EQ(across.size(), 15u);  // 0, 2, ... 28 metres a km
    EXPECT_EQ(across.back().label, 28);
    EXPECT_NEAR(across[5].at, 10 * 5280 / 1000.0, 1e-9);  // 10 m/km = 52.8 ft/mile
    const std::vector<PaceGridLine> up = PaceGridUp(UnitSystem::Metric);
    ASSERT_EQ(up.size(), 13u);  // 10, 12, ... 34 km/h
    EXPECT_EQ(up.front().label, 10);
    EXPECT_NEAR(up.front().at, 10 / 1.609344, 1e-9);
    for (const PaceGridLine& g : up) EXPECT_EQ(g.label % 2, 0);
    // Imperial keeps its whole feet a mile and mph.
    EXPECT_EQ(PaceGridAcross(UnitSystem::Imperial).size(), 16u);
    EXPECT_DOUBLE_EQ(PaceGridUp(UnitSystem::Imperial).front().at, 5);
}

}  // namespace
