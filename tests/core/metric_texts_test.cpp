// The texts of the main window's figures in metric: every one reads km, metres and km/h where the
// imperial one reads miles, feet and mph, from the same stored miles and feet.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "case_names.h"
#include "common/numtext.h"
#include "common/route_model.h"
#include "common/track.h"
#include "routes/loop_finder.h"
#include "routes/predictions.h"
#include "routes/route_builder.h"
#include "routes/route_list.h"
#include "routes/tracing.h"
#include "views/big_readout.h"
#include "views/stretch_stats.h"

namespace {

// Stored in miles and feet: 58.74 miles reads as 94.5 km and 4253.4 ft as 1296 m in the route list
// line, and the title is padded to 80 in either units.
Route sampleRoute() {
    Route r;
    r.Number = "STC041";
    r.Miles = 58.74f;
    r.Feet = 4253.4f;
    r.Title = "Up the valley";
    return r;
}

// Two points, the second at a cumulative 12.3 miles with 1234 ft of climb, which the end-of-route
// text shows as 19.8 km and 376. m.
TrackState finishedTrack() {
    TrackState t;
    t.Track_Count = 2;
    t.P[2].Cum_Dist = 12.3f;
    t.Track_Climb = 1234;
    return t;
}

// A route's listing as tracing leaves it: five head lines, then the data lines in miles and feet.
TraceResult sampleListing() {
    TraceResult trace;
    trace.lines = {"Route number 1",
                   "Start at A",
                   "     and B",
                   " ",
                   "  Dist  Climb   Road #-Name    ",
                   TraceListingLine(0, 0, 0, "Mill Lane"),
                   TraceListingLine(12.3f, 1234, 1, "High Street")};
    // One entry per listing line, so index 6 holds the High Street figures, and the head lines and
    // the first data line hold zero.
    trace.lineMiles = {0, 0, 0, 0, 0, 0, 12.3f};
    trace.lineClimbs = {0, 0, 0, 0, 0, 0, 1234};
    return trace;
}

// Miles 1.5, 2.05 and 0.55 read as 2.41, 3.30 and 0.89 km, and 158 ft as 48 m; the grades read the
// same in both units.
StretchStats sampleStretch() {
    StretchStats s;
    s.fromMiles = 1.5;
    s.toMiles = 2.05;
    s.miles = 0.55;
    s.climbFeet = 158;
    s.averageGrade = 5.5;
    s.steepestGrade = 7.5;
    return s;
}

// Box texts typed as km and metres with the units set to metric; 40 km with 400 m gives a hilly
// ratio of 10.0 metres per km.
PredictionInputs typedKm(const std::string& km, const std::string& metres) {
    PredictionInputs in;
    in.milesText = km;
    in.climbingText = metres;
    in.units = UnitSystem::Metric;
    return in;
}

// what becomes the case's test name through CaseName; text is called only when that case runs, so
// each case builds its own inputs.
struct TextCase {
    const char* what;
    std::function<std::string()> text;
    std::string expected;
};

const std::vector<TextCase>& metricTexts() {
    constexpr UnitSystem m = UnitSystem::Metric;
    // Static, so the reference handed to ValuesIn stays valid after the call returns.
    static const std::vector<TextCase> cases = {
        {"route list line", [] { return RouteListLine(sampleRoute(), m); },
         "STC041  94.5  1296 " + PadRight("Up the valley", 80)},
        {"big read-out", [] { return ReadoutText(12.35f, 1234, m); }, "19.88 km, 376. m"},
        {"stretch from and to", [] { return StretchLines(sampleStretch(), "", m)[0]; },
         "Stretch 2.41 to 3.30 km"},
        {"stretch length and climb", [] { return StretchLines(sampleStretch(), "", m)[1]; },
         "0.89 km, 48 m of climbing"},
        {"stretch grades", [] { return StretchLines(sampleStretch(), "", m)[2]; },
         "average grade 5.5 %, steepest 7.5 % over 161 m"},
        {"end of route", [] { return EndOfRouteText(finishedTrack(), m); },
         "This route is  19.8 km,    376. m"},
        {"listing data line", [] { return ShownListingLines(sampleListing(), m)[6]; },
         " 19.79    376.  1-" + PadRight("High Street", 25)},
        {"listing first line", [] { return ShownListingLines(sampleListing(), m)[5]; },
         "  0.00      0.  0-" + PadRight("Mill Lane", 25)},
        {"loop figures",
         [] {
             // 23.4 miles reads as 37.7 km and 1234 ft as 376. m; a reuse of 0.05 shows as 5 %.
             LoopProposal loop;
             loop.miles = 23.4;
             loop.climb = 1234;
             loop.reuse = 0.05;
             return LoopFiguresText(loop, m);
         },
         "37.7 km, 376. m climbing, 5 % on roads ridden twice"},
        {"prediction hilly ratio", [] { return Predict(typedKm("40", "400")).outputs.hillyRatio; }, " 10.0"},
        {"prediction average speed", [] { return Predict(typedKm("40", "400")).outputs.averageSpeed; },
         "24.72"},
        {"prediction limits", [] { return OutOfRangeText(m); },
         "No riding time can be predicted:\ntype a distance above 0 and up to 160932 km, and a climb from 0 "
         "to "
         "3047999 metres."},
        {"prediction without speed",
         [] {
             // Pace 0 with 500 metres of climb per km gives a negative speed, -74.78 km/h in the
             // expected message, so no time is predicted.
             PredictionInputs in = typedKm("10", "5000");
             in.pace = 0;
             return PredictionMessage(in, Predict(in));
         },
         "No riding time can be predicted:\nat pace SL- a hilly ratio of  500.0 metres/km gives a speed "
         "of-74.78 "
         "km/h."},
    };
    return cases;
}

class MetricText : public ::testing::TestWithParam<TextCase> {};

// Compares each built text with its expected one exactly, padding included.
TEST_P(MetricText, ReadsMetricUnits) {
    EXPECT_EQ(GetParam().text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, MetricText, ::testing::ValuesIn(metricTexts()),
                         [](const ::testing::TestParamInfo<TextCase>& k) { return CaseName(k.param.what); });

// A route shown in the panel predicts the same times in either units while its boxes are left alone,
// though the km figure in the box is rounded; a typed km figure predicts from its own value.
TEST(MetricPrediction, UntouchedBoxesPredictFromTheStoredFigures) {
    // The imperial boxes as a shown route fills them: 44.10 miles and 279 ft.
    PredictionInputs imperial;
    imperial.milesText = " 44.10";
    imperial.climbingText = "   279.";
    PredictionInputs metric = imperial;
    metric.units = UnitSystem::Metric;
    // The filled figures and texts record what the panel put in the boxes; while a box still holds
    // its filled text, prediction uses the stored 44.1 miles, so the rounded 70.97 km does not
    // shift the times.
    metric.filledMiles = 44.1;
    metric.filledFeet = 279;
    metric.filledMilesText = metric.milesText =
        ShownFitted(UnitSystem::Metric, Measure::Distance, 44.1, "F6.2");
    metric.filledClimbingText = metric.climbingText =
        ShownFixed(UnitSystem::Metric, Measure::Height, 279, "F7.0");
    EXPECT_EQ(metric.milesText, " 70.97");
    const Prediction a = Predict(imperial);
    const Prediction b = Predict(metric);
    ASSERT_EQ(b.status, PredictionStatus::Computed);
    EXPECT_EQ(b.outputs.ridingTime, a.outputs.ridingTime);
    EXPECT_EQ(b.outputs.totalTime, a.outputs.totalTime);
    EXPECT_DOUBLE_EQ(PredictedMiles(metric), 44.1);

    // A typed 80 km is converted from its own value, 80 / 1.609344 = 49.7097 miles, while the
    // untouched climbing box still gives the stored 279 ft.
    metric.milesText = "80";
    EXPECT_NEAR(PredictedMiles(metric), 49.7097, 1e-4);
    EXPECT_DOUBLE_EQ(PredictedFeet(metric), 279);
}

}  // namespace
