/*
 * Checks the ride-time predictions for a route. The checks cover pace codes, riding-factor text,
 * the banded speed formula, hour:minute text, the Predict outputs for typed miles and feet, the
 * messages for input that gives no time, stretch-time text and reading of a typed riding factor.
 * The local predictions() helper stands in for the panel: it copies outputs only on Computed and
 * records any non-empty message. That lets the tests show that refused input leaves the last shown
 * values in place. Parameterised tables carry a name per row, so a failing row is reported by
 * name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "routes/predictions.h"

namespace {

// The panel's part: the outputs change only with a time; a message is kept as its box would show it.
PredictionStatus predictions(const PredictionInputs& in, PredictionOutputs& out,
                             std::vector<std::string>& messages) {
    const Prediction prediction = Predict(in);
    // Any status but Computed keeps the caller's previous outputs untouched.
    if (prediction.status == PredictionStatus::Computed) out = prediction.outputs;
    // A message is recorded whatever the status, as long as Predict filled one in.
    if (!prediction.message.empty()) messages.push_back(prediction.message);
    return prediction.status;
}

}  // namespace

TEST(Predictions, PaceCodesInOrder) {
    const std::vector<std::string> codes = {"SL-", "SL",  "SL+", "L-", "L",  "L+",  "LM-",
                                            "LM",  "LM+", "M-",  "M",  "M+", "MB-", "MB",
                                            "MB+", "B-",  "B",   "B+", "S-", "S",   "S+"};
    // Positions 0 to 20 give the 21 codes from slowest to fastest.
    for (int p = 0; p < kPaceClasses; ++p) EXPECT_EQ(PaceCode(p), codes[static_cast<size_t>(p)]) << p;
    // A position outside 0 to 20 gives an empty code rather than a neighbour's.
    EXPECT_EQ(PaceCode(-1), "");
    EXPECT_EQ(PaceCode(21), "");
    // The start pace is position 13.
    EXPECT_EQ(PaceCode(kStartPace), "MB");
}

TEST(Predictions, RidingFactorText) {
    // The factor is 0.50 plus 0.05 per position: position 5 gives 0.75.
    EXPECT_EQ(RidingFactorText(0), "0.50");
    EXPECT_EQ(RidingFactorText(5), "0.75");
    EXPECT_EQ(RidingFactorText(10), "1.00");
}

TEST(Predictions, SpeedBandsMeetAtTheirBoundaries) {
    // 20 ft/mile belongs to the first band, 100 to the second; both sides give the same speed.
    for (int pace : {0, 13, 20}) {
        // The speed must be continuous across both band edges at the slowest, start and fastest
        // paces.
        EXPECT_NEAR(PredictedSpeed(20, pace), PredictedSpeed(20.0001f, pace), 1e-3);
        EXPECT_NEAR(PredictedSpeed(100, pace), PredictedSpeed(100.0001f, pace), 1e-3);
    }
    EXPECT_NEAR(PredictedSpeed(20, 0), 8.3333, 1e-5);
    EXPECT_NEAR(PredictedSpeed(100, 0), 4.3333, 1e-5);
    // At pace 0 the speed falls 0.05 mph per ft/mile from 20 to 100 (8.3333 to 4.3333) and 0.02
    // per ft/mile from 100 to 200 (to 2.3333).
    EXPECT_NEAR(PredictedSpeed(200, 0), 2.3333, 1e-5);
}

TEST(Predictions, HoursAndMinutes) {
    struct Case {
        double hours;
        const char* text;
    };
    // Minutes are rounded and carry into hours: 1 h 59 min 50 s gives 02:00, 29.4 min gives 29 and
    // 29.6 gives 30. Hours are not limited to two digits.
    for (const Case& c : {Case{2.2, "02:12"}, Case{1.0 + 59.0 / 60 + 50.0 / 3600, "02:00"}, Case{0, "00:00"},
                          Case{5.0 / 60, "00:05"}, Case{123.0, "123:00"}, Case{1.0 + 29.4 / 60, "01:29"},
                          Case{1.0 + 29.6 / 60, "01:30"}})
        EXPECT_EQ(HoursMinutes(c.hours), c.text) << c.hours;
    // A crawl of a speed gives hours beyond any count of minutes: they saturate instead.
    EXPECT_EQ(HoursMinutes(1e30), HoursMinutes(1e40));
    // A negative count prints as a minus sign before the text of its size.
    EXPECT_EQ(HoursMinutes(-1e30), "-" + HoursMinutes(1e30));
}

// Miles and feet are typed text and may hold spaces or a trailing point. pace and rf are scroll
// positions, and the last four fields are the expected hilly ratio, average speed, riding time and
// total time.
struct PredictCase {
    const char* name;
    const char* miles;
    const char* feet;
    int pace, rf;
    const char* hr;
    const char* as;
    const char* rt;
    const char* tt;
};

class PredictTable : public ::testing::TestWithParam<PredictCase> {};

TEST_P(PredictTable, Outputs) {
    const PredictCase& c = GetParam();
    // Worked example: 30 miles at 15.5 mph is 1.935 h, shown as 01:56. Dividing by the 0.75 factor
    // gives 2.58 h, shown as 02:35, and a factor of 1.00 makes the total equal the riding time.
    const Prediction p = Predict({c.miles, c.feet, c.pace, c.rf});
    // Asserting the status first keeps the output checks from reading fields that were never
    // computed.
    ASSERT_EQ(p.status, PredictionStatus::Computed);
    EXPECT_EQ(p.outputs.hillyRatio, c.hr);
    EXPECT_EQ(p.outputs.averageSpeed, c.as);
    EXPECT_EQ(p.outputs.ridingTime, c.rt);
    EXPECT_EQ(p.outputs.totalTime, c.tt);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, PredictTable,
    ::testing::Values(
        // 30 miles, 1500 feet at "MB": 8.6667 - 2.5 + 9.3333 = 15.5 mph.
        PredictCase{"Example", "30", " 1500.", 13, 5, " 50.0", "15.50", "01:56", "02:35"},
        PredictCase{"FlatSlowest", " 16.67", "0", 0, 5, "  0.0", " 8.33", "02:00", "02:40"},
        PredictCase{"FullRidingFactor", "30", "1500", 13, 10, " 50.0", "15.50", "01:56", "01:56"},
        PredictCase{"FirstBandEdge", "10", "200", 13, 5, " 20.0", "17.00", "00:35", "00:47"},
        PredictCase{"SecondBandEdge", "10", "1000", 13, 5, "100.0", "13.00", "00:46", "01:02"},
        PredictCase{"Steep", "10", "1500", 20, 0, "150.0", "16.67", "00:36", "01:12"},
        PredictCase{"ListingColumns", "  3.00", "     80.", 13, 5, " 26.7", "16.67", "00:11", "00:14"}),
    [](const ::testing::TestParamInfo<PredictCase>& c) { return std::string(c.param.name); });

// An empty, non-numeric or zero distance gives Unchanged with no message, so a half-typed field
// does not disturb the panel.
TEST(Predictions, NoDistanceLeavesTheOutputs) {
    std::vector<std::string> messages;
    PredictionOutputs outputs{"a", "b", "c", "d"};
    for (const char* miles : {"", "abc", "0", "  0.00"})
        EXPECT_EQ(predictions({miles, "100", 13, 5}, outputs, messages), PredictionStatus::Unchanged);
    EXPECT_EQ(outputs.hillyRatio, "a");
    EXPECT_EQ(outputs.totalTime, "d");
    EXPECT_TRUE(messages.empty());
}

TEST(Predictions, SpeedNotAboveZeroIsReportedNotShown) {
    std::vector<std::string> messages;
    PredictionOutputs outputs{"a", "b", "c", "d"};
    // P = 0, H = 400 gives -1.67 mph: a message that says why.
    EXPECT_EQ(predictions({"10", "4000", 0, 5}, outputs, messages), PredictionStatus::NoSpeed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(
        messages[0],
        "No riding time can be predicted:\nat pace SL- a hilly ratio of  400.0 feet/mile gives a speed of "
        "-1.67 mph.");
    // Right at the edge of the third band for the slowest pace: about 0 mph, still no time.
    EXPECT_EQ(predictions({"1", "316.665", 0, 5}, outputs, messages), PredictionStatus::NoSpeed);
    // A 1-mile, 316.665-foot ride gives 4.3333 - 0.02 × 216.665, about 0 mph, which is not above
    // zero, so a second message is added.
    EXPECT_EQ(messages.size(), 2u);
    // Neither refusal changed the shown speed.
    EXPECT_EQ(outputs.averageSpeed, "b");
}

TEST(Predictions, OddTypedDistancesGetAMessageNeverGarbage) {
    // The four out-of-range rows below share this one message.
    const std::string range =
        "No riding time can be predicted:\ntype a distance above 0 and up to 99999 miles, and a climb from 0 "
        "to "
        "9999999 feet.";
    const struct {
        const char* miles;
        const char* feet;
        PredictionStatus status;
        std::string message;
    } cases[] = {
        {"-5", "100", PredictionStatus::OutOfRange, range},
        {"99999999999999999999", "100", PredictionStatus::OutOfRange, range},
        {"100000", "0", PredictionStatus::OutOfRange, range},
        {"10", "-1", PredictionStatus::OutOfRange, range},
        // A tiny distance with a climb is far too steep: the numbers are shown in full, not blank.
        {"0.0001", "500", PredictionStatus::NoSpeed,
         "No riding time can be predicted:\nat pace MB a hilly ratio of 5000000 feet/mile gives a speed of "
         "-99985 mph."},
    };
    // Fresh messages and outputs per row let each row expect exactly one message.
    for (const auto& c : cases) {
        std::vector<std::string> messages;
        PredictionOutputs outputs{"a", "b", "c", "d"};
        EXPECT_EQ(predictions({c.miles, c.feet, kStartPace, 5}, outputs, messages), c.status) << c.miles;
        ASSERT_EQ(messages.size(), 1u) << c.miles;
        EXPECT_EQ(messages[0], c.message) << c.miles;
        // Both kinds of refusal leave the riding time as it was shown.
        EXPECT_EQ(outputs.ridingTime, "c");
    }
    std::vector<std::string> messages;
    PredictionOutputs outputs;
    // The largest allowed distance still computes, and its riding time runs to four-digit hours.
    EXPECT_EQ(predictions({"99999", "0", 20, 10}, outputs, messages), PredictionStatus::Computed);
    EXPECT_EQ(outputs.ridingTime, "4615:21");
}

TEST(Predictions, PaceScrollRecomputesEachStep) {
    std::vector<std::string> messages;
    PredictionOutputs outputs;
    std::string previous;
    // Each of the 21 pace positions must give a different average speed for the same ride.
    for (int p = 0; p <= 20; ++p) {
        ASSERT_EQ(predictions({"30", "1500", p, 5}, outputs, messages), PredictionStatus::Computed);
        EXPECT_NE(outputs.averageSpeed, previous) << p;
        previous = outputs.averageSpeed;
    }
    // Each step adds 2/3 mph: 15.50 at position 13 plus 7 × 0.6667 gives 20.17 at position 20.
    EXPECT_EQ(previous, "20.17");
}

TEST(Predictions, StretchTimeByTheRouteModel) {
    // The whole-route example as a stretch, a short one, and a wall too steep for the slowest pace.
    EXPECT_EQ(StretchTimeText(30, 1500, 13, 5), "riding time 01:56, total 02:35 at MB, 0.75");
    EXPECT_EQ(StretchTimeText(0.5, 0, 19, 10), "riding time 00:01, total 00:01 at S, 1.00");
    // One mile with 400 feet at the slowest pace gives -1.67 mph, as in the message test, so only
    // the refusal text comes back.
    EXPECT_EQ(StretchTimeText(1, 400, 0, 5), "no riding time at SL- on this climb");
    // A zero-length stretch also yields the no-time text rather than a time.
    EXPECT_EQ(StretchTimeText(0, 0, 13, 5), "no riding time at MB on this climb");
}

// The riding factor as typed: a whole number is the scroll position, a decimal the factor the panel
// shows for one; anything else is no factor.
TEST(RidingFactorTyped, PositionOrShownFactor) {
    const struct {
        const char* text;
        std::optional<int> position;
    } cases[] = {{"0", 0},     {"5", 5},     {"10", 10},  {"0.75", 5}, {".5", 0},
                 {"1.00", 10}, {"0.550", 1}, {"11", {}},  {"-1", {}},  {"0.77", {}},
                 {"1.05", {}}, {"0.45", {}}, {"abc", {}}, {"", {}},    {"5x", {}}};
    // Whole numbers 0 to 10 are positions. A decimal must equal a shown factor, so 0.77, 1.05 and
    // 0.45 fail while 0.550 maps to position 1.
    for (const auto& c : cases) {
        EXPECT_EQ(RidingFactorPosition(c.text), c.position) << c.text;
        // For decimal input, parsing the typed text and the shown factor for the returned position
        // must give the same number.
        if (c.position && std::string(c.text).find('.') != std::string::npos) {
            EXPECT_EQ(std::stod(c.text), std::stod(RidingFactorText(*c.position))) << c.text;
        }
    }
}
