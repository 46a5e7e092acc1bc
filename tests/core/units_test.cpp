#include "common/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/ffix.h"

namespace {

struct ConversionCase {
    Measure measure;
    double stored;  // imperial
    double metric;
    const char* word;
    const char* abbrev;
};

// Each quantity against a value worked out by hand from the unit definitions.
const std::vector<ConversionCase> kCases = {
    {Measure::Distance, 100, 160.9344, "km", "km"},
    {Measure::Height, 1000, 304.8, "metres", "m"},
    {Measure::Speed, 15, 24.14016, "km/h", "km/h"},
    {Measure::Weight, 150, 68.0388555, "kg", "kg"},
    {Measure::Power, 375, 745.69987, "watts", "W"},  // one horsepower
    {Measure::Work, 1, 7.158719, "kJ", "kJ"},
    {Measure::HillyRatio, 100, 18.939394, "metres/km", "m/km"},
    {Measure::Wheel, 27, 685.8, "mm", "mm"},
};

TEST(Units, EachQuantityConvertsBothWays) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.word);
        EXPECT_NEAR(ToShown(UnitSystem::Metric, c.measure, c.stored), c.metric, 1e-4);
        EXPECT_NEAR(ToStored(UnitSystem::Metric, c.measure, c.metric), c.stored, 1e-4);
        EXPECT_EQ(ToShown(UnitSystem::Imperial, c.measure, c.stored), c.stored);
        EXPECT_EQ(ToStored(UnitSystem::Imperial, c.measure, c.stored), c.stored);
        EXPECT_STREQ(UnitWord(UnitSystem::Metric, c.measure), c.word);
        EXPECT_STREQ(UnitAbbrev(UnitSystem::Metric, c.measure), c.abbrev);
    }
}

TEST(Units, ImperialNamesAreTheOnesTheTextsAlwaysUsed) {
    EXPECT_STREQ(UnitWord(UnitSystem::Imperial, Measure::Distance), "miles");
    EXPECT_STREQ(UnitWord(UnitSystem::Imperial, Measure::Height), "feet");
    EXPECT_STREQ(UnitAbbrev(UnitSystem::Imperial, Measure::Height), "ft");
    EXPECT_STREQ(UnitWord(UnitSystem::Imperial, Measure::Speed), "mph");
    EXPECT_STREQ(UnitWord(UnitSystem::Imperial, Measure::Power), "lb-mph");
    EXPECT_STREQ(UnitWord(UnitSystem::Imperial, Measure::HillyRatio), "feet/mile");
}

// A stored figure shown in a box and left alone comes back bit for bit, even where the shown figure is
// rounded (44.1 miles shows 71.0 km, which alone would give back 44.117 miles); an edited box converts.
TEST(Units, UntouchedBoxKeepsItsStoredValue) {
    const std::vector<std::pair<Measure, double>> stored = {
        {Measure::Distance, 44.1}, {Measure::Height, 279}, {Measure::Speed, 17.0}, {Measure::Weight, 172}};
    for (const auto& [measure, value] : stored) {
        const std::string shown = ShownFixed(UnitSystem::Metric, measure, value, "F7.1");
        EXPECT_EQ(StoredFromBox(UnitSystem::Metric, measure, value, shown, " " + shown + " "), value);
        EXPECT_NE(ToStored(UnitSystem::Metric, measure, std::stod(shown)), value)
            << "the rounding the rule hides";
    }
    EXPECT_NEAR(StoredFromBox(UnitSystem::Metric, Measure::Distance, 44.1, "71.0", "80"), 49.709695, 1e-5);
    EXPECT_EQ(StoredFromBox(UnitSystem::Imperial, Measure::Distance, 44.1, "44.1", "45.5"), 45.5);
}

// A km figure past the column's width gives up decimals rather than the column: 700 miles is 1126.54 km.
TEST(Units, FittedFigureKeepsItsColumnWidth) {
    EXPECT_EQ(ShownFitted(UnitSystem::Metric, Measure::Distance, 12.3, "F6.2"), " 19.79");
    EXPECT_EQ(ShownFitted(UnitSystem::Metric, Measure::Distance, 700, "F6.2"), "1126.5");
    EXPECT_EQ(ShownFitted(UnitSystem::Imperial, Measure::Distance, 700, "F6.2"), "700.00");
    EXPECT_EQ(ShownFitted(UnitSystem::Metric, Measure::Height, 1e9, "I6"), "");
}

TEST(Units, SystemNames) {
    EXPECT_EQ(UnitSystemNamed(UnitSystemName(UnitSystem::Metric)), UnitSystem::Metric);
    EXPECT_EQ(UnitSystemNamed(UnitSystemName(UnitSystem::Imperial)), UnitSystem::Imperial);
    EXPECT_EQ(UnitSystemNamed(""), UnitSystem::Imperial);
}

// A scale's tick goes through stored miles and feet and back: its label is the round figure again,
// while imperial values pass untouched.
TEST(Units, ShownScaleValueIsTheRoundFigure) {
    for (double km : {0.1, 0.25, 2.5, 5.0, 15.0, 35.0, 1000.0}) {
        const double stored = ToStored(UnitSystem::Metric, Measure::Distance, km);
        EXPECT_EQ(ShownScaleValue(UnitSystem::Metric, Measure::Distance, stored), km) << km;
    }
    for (double m : {30.0, 150.0, 200.0, 4500.0}) {
        const double stored = ToStored(UnitSystem::Metric, Measure::Height, m);
        EXPECT_EQ(ShownScaleValue(UnitSystem::Metric, Measure::Height, stored), m) << m;
    }
    EXPECT_EQ(ShownScaleValue(UnitSystem::Imperial, Measure::Distance, 4.9999999), 4.9999999);
}

}  // namespace
