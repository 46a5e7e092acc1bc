// The calculator in metric: the boxes show km, metres, kg, km/h, watts and kJ, typed figures are
// converted in, the model keeps its own units, and the check box steps are round in the shown units.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/bikes.h"
#include "calc/calc_charts.h"
#include "calc/calculator.h"
#include "calc/check_steps.h"
#include "common/numtext.h"
#include "common/settings.h"

namespace {

constexpr UnitSystem kMetric = UnitSystem::Metric;

CalcState Defaults() {
    return NewCalculator(Settings{});
}

TEST(CalcMetric, BoxesShowTheFreshCalculatorInMetric) {
    const CalcState c = Defaults();
    const struct {
        int k;
        const char* imperial;
        const char* metric;
    } cases[] = {
        {kQDistance, "  1.0", "  1.6"}, {kQSpeed, "16.45", "26.47"},       {kQPower, "100.0", "198.9"},
        {kQGrade, "  0.0", "  0.0"},    {kQTime, " 3.65", " 3.65"},        {kQGear, " 82.6", " 82.6"},
        {kQRollLoad, "  1.8", "  0.8"}, {kQRiderWeight, " 150.", "  68."},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.k);
        EXPECT_EQ(CalcBoxText(c.v, t.k), t.imperial);
        EXPECT_EQ(CalcBoxText(c.v, t.k, kMetric), t.metric);
    }
    // Watts per kg: lb-mph per lb converted as power over weight.
    EXPECT_NEAR(ShownQuantity(c.v, kQPowerWeight, kMetric),
                ToShown(kMetric, Measure::Power, c.v[kQPowerWeight]) / ToShown(kMetric, Measure::Weight, 1),
                1e-9);
    EXPECT_NEAR(ShownQuantity(c.v, kQWork, kMetric), c.v[kQWork] * 7.15872, 1e-3);
}

// A figure typed in km/h gives what the same speed in mph gives; the model's values stay in mph.
TEST(CalcMetric, TypedFiguresAreConvertedIn) {
    const struct {
        int k;
        const char* metric;
        double imperial;
    } cases[] = {
        {kQSpeed, "30", 30 / 1.609344},         {kQWindSpeed, "10", 10 / 1.609344},
        {kQRiderWeight, "80", 80 / 0.45359237}, {kQPower, "250", 250 / (4.4482216152605 * 1609.344 / 3600)},
        {kQDistance, "40", 40 / 1.609344},      {kQClimb, "500", 500 / 0.3048},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.metric);
        CalcState metric = Defaults(), imperial = Defaults();
        ASSERT_FALSE(Calculate(metric, t.k, std::string(t.metric), kMetric));
        ASSERT_FALSE(Calculate(imperial, t.k, std::to_string(t.imperial)));
        EXPECT_NEAR(metric.v[static_cast<size_t>(t.k)], imperial.v[static_cast<size_t>(t.k)], 1e-3);
        EXPECT_NEAR(metric.v[kQPower], imperial.v[kQPower], 0.05);
        EXPECT_NEAR(metric.v[kQSpeed], imperial.v[kQSpeed], 0.01);
    }
}

TEST(CalcMetric, ABoxLeftAsShownKeepsItsValueExactly) {
    for (int k : {kQSpeed, kQPower, kQRiderWeight, kQDistance}) {
        CalcState c = Defaults();
        const float before = c.v[static_cast<size_t>(k)];
        ASSERT_FALSE(Calculate(c, k, CalcBoxText(c.v, k, kMetric), kMetric));
        EXPECT_EQ(c.v[static_cast<size_t>(k)], before) << k;
    }
}

TEST(CalcMetric, RefusalsNameTheBoxInItsUnits) {
    CalcState c = Defaults();
    const auto f = Calculate(c, kQDistance, std::string("0"), kMetric);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->error.text, "The Distance (km) box needs a value above 0 to calculate.");
    const auto s = Calculate(c, kQSpeed, std::string("-1"), kMetric);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->error.text, "The Speed (km/h) box needs a value above 0 to calculate.");
}

TEST(CalcMetric, PowerStepsAreRoundWatts) {
    EXPECT_EQ(PowerStep(UnitSystem::Imperial), 25);
    EXPECT_EQ(PowerStep(kMetric), 50);
    EXPECT_EQ(StepPowerText("198.9", 50), "248.9");
    EXPECT_EQ(StepPowerText(" 80.0", -50), " 50.0");  // "Weaker" never below one step
    // A power too wide for a decimal keeps its figure rather than emptying the box.
    EXPECT_EQ(StepPowerText("990.0", 50), "1040.");
}

TEST(CalcMetric, ChartPowersAreRoundWatts) {
    const auto metric = ChartPowers(kMetric);
    const auto imperial = ChartPowers(UnitSystem::Imperial);
    for (size_t i = 0; i < metric.size(); ++i) {
        EXPECT_EQ(metric[i].label, 100 * static_cast<int>(i + 1));
        EXPECT_NEAR(metric[i].power, metric[i].label / 1.98853, 1e-3);
        EXPECT_EQ(imperial[i].label, kChartPowers[i]);
        EXPECT_DOUBLE_EQ(imperial[i].power, kChartPowers[i]);
    }
    const std::vector<SpeedMark> marks = SpeedMarks(kMetric, {5, 10}, {8, 80});
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[1].label, 80);
    EXPECT_NEAR(marks[1].x, std::log10(80 / 1.609344), 1e-12);
}

TEST(CalcMetric, BikeEditorWeighsInKg) {
    BikeEdit edit;
    edit.units = kMetric;
    edit.storedWeight = 22.4f;
    edit.weightText = EditorWeightText(22.4f, kMetric);
    EXPECT_EQ(edit.weightText, "10");
    EXPECT_DOUBLE_EQ(EditedWeight(edit), 22.4f);  // left as shown: the pounds stay
    edit.weightText = "12";
    EXPECT_NEAR(EditedWeight(edit), 12 / 0.45359237, 1e-9);
    EXPECT_FALSE(BikeEditProblem({"b", 1, "12", 3, "52", "17", kMetric, 0}));
    edit.weightText = "500";
    ASSERT_TRUE(BikeEditProblem(edit));
    EXPECT_EQ(*BikeEditProblem(edit), "The bike weight must be 0 to 453 kg.");
    // Imperial reads the pounds as typed, as it always has.
    EXPECT_EQ(EditorWeightText(22.4f), "22");
}

}  // namespace
