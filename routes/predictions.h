#pragma once
#include <optional>
#include <string>

#include "common/units.h"

constexpr int kPaceClasses = 21;  // pace index 0..20
constexpr int kStartPace = 13;    // "MB"
constexpr int kStartRidingFactor = 5;
// Typed distances and climbs beyond these are refused with a message: the routes file holds nothing
// longer, and the hours of anything larger do not fit a whole number.
constexpr double kLongestPredictedMiles = 99999;
constexpr double kMostPredictedFeet = 9999999;

// The pace code of index P (0 "SL-" .. 20 "S+"); empty outside 0..20.
std::string PaceCode(int pace);

// Share of the total time spent riding for scroll position R (0..10): 0.5 + 0.05 R.
float RidingFactor(int rfPosition);
// The scroll position of a riding factor as typed: a whole number is the position 0..10, a number with a
// decimal point the factor as the panel shows it (0.50 .. 1.00 in steps of 0.05). Nothing otherwise.
std::optional<int> RidingFactorPosition(const std::string& text);
// RF_Text: the riding factor as "F4.2".
std::string RidingFactorText(int rfPosition);

// Average riding speed (mph) for a hilly ratio (feet per mile) and pace index, by the three bands.
float PredictedSpeed(float hillyRatio, int pace);

// A time in hours as hours and minutes, to the nearest minute, each part at least two digits ("02:12").
std::string HoursMinutes(double hours);

struct PredictionInputs {
    std::string milesText;                // Miles_text, in the units shown
    std::string climbingText;             // Climbing_text, in the units shown
    int pace = kStartPace;                // Pace_scroll
    int rfPosition = kStartRidingFactor;  // RF_scroll
    UnitSystem units = UnitSystem::Imperial;
    // What the boxes were filled with and the stored miles and feet behind it: a box the rider left as
    // it was filled predicts from its stored figure, so both systems predict the same for a route.
    std::string filledMilesText = {};
    std::string filledClimbingText = {};
    double filledMiles = 0;
    double filledFeet = 0;
};

// The stored miles and feet the panel's boxes stand for (StoredFromBox).
double PredictedMiles(const PredictionInputs& inputs);
double PredictedFeet(const PredictionInputs& inputs);

// HR_text, AS_text, RT_text, TT_text.
// The hilly ratio and speed are shown in the units of the inputs; the model works in feet/mile and mph.
struct PredictionOutputs {
    std::string hillyRatio;
    std::string averageSpeed;
    std::string ridingTime;
    std::string totalTime;
};

enum class PredictionStatus {
    Unchanged,  // no distance: the outputs keep their contents
    Computed,
    NoSpeed,     // the predicted speed is 0 or below: outputs kept, the problem reported
    OutOfRange,  // a negative or overlong distance, or a climb out of range: outputs kept, reported
};

struct Prediction {
    PredictionStatus status = PredictionStatus::Unchanged;
    PredictionOutputs outputs;
    float speed = 0;      // mph, also when it is not positive
    std::string message;  // why no time was predicted (NoSpeed, OutOfRange), as the panel's box shows it
};

// The prediction for the panel's inputs, without touching any output.
Prediction Predict(const PredictionInputs& inputs);

// The message for a distance or climb out of range, with the limits in the given units.
std::string OutOfRangeText(UnitSystem units);

// The message shown when the predicted speed is 0 or below.
std::string NoSpeedText(const PredictionInputs& inputs, float speed);

// The message for a prediction that gave no time (NoSpeed or OutOfRange); empty otherwise.
std::string PredictionMessage(const PredictionInputs& inputs, const Prediction& prediction);

// The predicted time of a part of a route (a stretch marked on the profile) at pace P and riding factor
// position R, by the same model as the whole route: "riding time 00:42, total 00:56 at MB, 0.75".
// A climb too steep for the pace gives "no riding time at SL- on this climb".
std::string StretchTimeText(double miles, double feet, int pace, int rfPosition);
