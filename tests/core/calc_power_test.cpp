#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/check_steps.h"
#include "calc/power_model.h"
#include "common/settings.h"

namespace {

CalcState Defaults() {
    return NewCalculator(Settings{});
}

std::string Box(const CalcState& c, int k) {
    return CalcBoxText(c.v, k);
}

// The real root of K v^3 + a v - P = 0 that the rider rides at (K > 0, P > 0): Cardano when one root is
// real, else the largest of the three trigonometric roots (the only positive one).
double CubicRoot(double K, double a, double P) {
    const double p = a / K, q = -P / K;
    const double disc = q * q / 4 + p * p * p / 27;
    if (disc >= 0) return std::cbrt(-q / 2 + std::sqrt(disc)) + std::cbrt(-q / 2 - std::sqrt(disc));
    const double r = 2 * std::sqrt(-p / 3);
    return r * std::cos(std::acos(3 * q / (p * r)) / 3);
}

}  // namespace

// The worked values of a fresh calculator and of a few single changes.
TEST(CalcPower, WorkedValues) {
    struct Case {
        const char* what;
        int k;
        const char* typed;
        int shownK;
        const char* shown;
    };
    const Case cases[] = {
        {"defaults: the speed 100 lb-mph holds", kQPower, nullptr, kQSpeed, "16.45"},
        {"defaults: the time for the mile", kQPower, nullptr, kQTime, " 3.65"},
        {"defaults: rolling load of 175 lb", kQPower, nullptr, kQRollLoad, "  1.8"},
        {"defaults: gear of 52 x 17 on 27 inches", kQPower, nullptr, kQGear, " 82.6"},
        {"a -20 % grade rides at the top speed", kQGrade, "-20", kQSpeed, "20.00"},
        {"a steady speed just below the top (37) is not shown as the top", kQGrade, "-11.5", kQSpeed,
         "36.24"},
        {"a typed speed below 1 mph counts as 1", kQSpeed, "0.5", kQSpeed, " 1.00"},
        {"a typed time moves the speed", kQTime, "6", kQSpeed, "10.00"},
        {"a new grade moves the climbing", kQGrade, "5", kQClimb, " 264."},
        {"a new climbing moves the grade", kQClimb, "528", kQGrade, " 10.0"},
        {"a rider weight of 0 counts as 100", kQRiderWeight, "0", kQRiderWeight, " 100."},
    };
    for (const Case& t : cases) {
        CalcState c = Defaults();
        std::optional<std::string> typed;
        if (t.typed) typed = std::string(t.typed);
        ASSERT_FALSE(Calculate(c, t.k, typed)) << t.what;
        EXPECT_EQ(Box(c, t.shownK), t.shown) << t.what;
    }
}

TEST(CalcPower, TopSpeedKeepsTheLastTrialLoads) {
    CalcState c = Defaults();
    ASSERT_FALSE(Calculate(c, kQGrade, std::string("-17.25")));
    EXPECT_NEAR(c.v[kQSpeed], 25.5f, 1e-3);
    // The wind load is that of the 26 mph tried when the top speed was passed, not of 25.5 mph.
    EXPECT_NEAR(c.v[kQWindLoad], 0.016f * 26 * 26, 1e-3);
    EXPECT_FLOAT_EQ(c.v[kQTotalLoad], c.v[kQWeightLoad] + c.v[kQRollLoad] + c.v[kQWindLoad]);
}

TEST(CalcPower, TailwindFasterThanTheRiderPushes) {
    CalcState c = Defaults();
    c.v[kQWindSpeed] = -20;
    ASSERT_FALSE(Calculate(c, kQSpeed, std::string("15")));
    EXPECT_NEAR(c.v[kQWindLoad], -0.016f * 25, 1e-4);
}

// The search reproduces the closed-form steady speed v (weight load + rolling load + K v^2) = P with no
// wind, up to the top speed.
TEST(CalcPower, SpeedSearchMatchesTheCubic) {
    const double K = 0.016, rolling = 0.01, W = 175;
    int checked = 0, justBelowTop = 0;
    for (int grade = -10; grade <= 15; ++grade) {
        for (int power = 50; power <= 400; power += 25) {
            const double theta = std::atan(grade / 100.0);
            const double fixed = W * std::sin(theta) + rolling * W * std::cos(theta);
            const double root = CubicRoot(K, fixed, power);
            // Above the top speed the rider brakes; a root within the last mph below the top, which the
            // walk in whole mph passes on its way up, is still the speed ridden.
            const bool top = root >= TopSpeed(grade);
            if (!top && std::ceil(root) >= TopSpeed(grade)) ++justBelowTop;
            const double expected = top ? TopSpeed(grade) : root;
            SpeedFound f = FindSpeed({double(power), double(grade), fixed, K, 0, 61});
            // The search stops within 0.01 lb-mph; dP/dv = 3 K v^2 + fixed turns that into mph.
            const double slope = 3 * K * root * root + fixed;
            const double tolerance = top ? 1e-9 : 0.01 / slope + 1e-9;
            EXPECT_NEAR(f.speed, expected, tolerance) << "grade " << grade << " power " << power;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 26 * 15);
    EXPECT_GT(justBelowTop, 0) << "the table reaches the last mph below the top speed";
}

// Whatever the rider types into any typed box, the calculator answers with numbers or an error it
// reports; the search always ends and no box shows NaN or infinity.
TEST(CalcPower, BadInputNeverShowsNonsense) {
    const std::vector<std::string> texts = {"abc",  "",      "1e308", std::string(45, '9'),      "-5",
                                            "-100", "-1000", "0",     "1" + std::string(38, '0')};
    for (const CalcBox& box : CalcBoxes()) {
        if (!box.typed) continue;
        for (const std::string& text : texts) {
            CalcState c = Defaults();
            const CalcValues before = c.v;
            auto failure = Calculate(c, box.k, text);
            if (failure) {
                EXPECT_EQ(failure->procedure, "Calculations");
                EXPECT_EQ(c.v, before) << box.name << " '" << text << "' left values changed";
                continue;
            }
            for (const CalcBox& shown : CalcBoxes()) {
                const float value = c.v[static_cast<size_t>(shown.k)];
                EXPECT_TRUE(std::isfinite(value)) << box.name << " '" << text << "' -> " << shown.name;
                const std::string s = CalcBoxText(c.v, shown.k);
                EXPECT_EQ(s.find_first_of("naif"), std::string::npos) << s;
            }
            EXPECT_GT(c.v[kQSpeed], 0.0f) << box.name << " '" << text << "'";
        }
    }
}

TEST(CalcPower, DistanceZeroIsReportedAndKeepsTheValues) {
    CalcState c = Defaults();
    const CalcValues before = c.v;
    auto failure = Calculate(c, kQDistance, std::string("0"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->procedure, "Calculations");
    EXPECT_EQ(c.v, before);
    // A grade typed with no distance still calculates: the climbing follows it.
    EXPECT_FALSE(Calculate(c, kQGrade, std::string("3")));
}

TEST(CalcPower, CheckBoxSteps) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {StepGradeText("  3.5", 0, true), "   0.0"},   {StepGradeText("  3.5", 1, false), "   4.5"},
        {StepGradeText("  0.0", -1, false), "  -1.0"}, {StepWindText(StepWindText("0", 5), 5), "    10"},
        {StepWindText("     0", -5), "    -5"},        {StepPowerText("100.0", 25), "125.0"},
        {StepPowerText(" 40.0", -25), " 25.0"},  // "Weaker" never below 25
        {StepPowerText(" 25.0", -25), " 25.0"},        {StepPowerText(" 49.0", -25), " 25.0"},
        {StepPowerText(" 51.0", -25), " 26.0"},
    };
    for (const Case& t : cases) EXPECT_EQ(t.got, t.want);
}

TEST(CalcPower, SignsOfGradeAndWind) {
    CalcValues v{};
    SignChecks flat = Signs(v);
    EXPECT_TRUE(flat.flat && !flat.uphill && !flat.downhill && !flat.headwind && !flat.tailwind);
    v[kQGrade] = -2;
    v[kQWindSpeed] = -5;
    SignChecks down = Signs(v);
    EXPECT_TRUE(!down.flat && down.downhill && !down.uphill && down.tailwind && !down.headwind);
}
