#include "routes/predictions.h"

#include <cmath>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/saturating_cast.h"
#include "roads/text_fields.h"

std::string PaceCode(int pace) {
    static const char* const kCodes[kPaceClasses] = {"SL-", "SL",  "SL+", "L-", "L",  "L+",  "LM-",
                                                     "LM",  "LM+", "M-",  "M",  "M+", "MB-", "MB",
                                                     "MB+", "B-",  "B",   "B+", "S-", "S",   "S+"};
    if (pace < 0 || pace >= kPaceClasses) return std::string();
    return kCodes[pace];
}

float RidingFactor(int rfPosition) {
    return static_cast<float>(0.5 + 0.05 * rfPosition);
}

std::optional<int> RidingFactorPosition(const std::string& text) {
    constexpr int kLastPosition = 10;
    long whole = 0;
    if (ParseInt(text, whole)) {
        if (whole < 0 || whole > kLastPosition) return std::nullopt;
        return static_cast<int>(whole);
    }
    double factor = 0;
    if (text.find('.') == std::string::npos || !ParseNumber(text, factor)) return std::nullopt;
    for (int r = 0; r <= kLastPosition; ++r)
        if (std::fabs(factor - static_cast<double>(RidingFactor(r))) < 1e-4) return r;
    return std::nullopt;
}

std::string RidingFactorText(int rfPosition) {
    return Ffix(RidingFactor(rfPosition), "F4.2");
}

float PredictedSpeed(float hillyRatio, int pace) {
    // The band constants are the four-decimal numbers the pace tables were drawn with, not thirds; the
    // bands meet at 20 and 100 feet per mile.
    const double base = 2.0 * (pace / 3.0);
    const double h = hillyRatio;
    if (h <= 20) return static_cast<float>(base + 8.3333);
    if (h <= 100) return static_cast<float>(base - h / 20 + 9.3333);
    return static_cast<float>(base - h / 50 + 6.3333);
}

namespace {

std::string twoDigits(long value) {
    std::string text = Digits(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string HoursMinutes(double hours) {
    const bool negative = hours < 0;
    // Half a minute added, then cut to whole minutes: the nearest minute.
    const long minutes = SaturatingCast<long>(std::floor((std::fabs(hours) + 1.0 / 120.0) * 60.0));
    return (negative ? "-" : "") + twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
}

namespace {

// A number in its column when it fits there, else in plain digits: a message never shows a blank.
std::string fitted(double value, const char* code) {
    const std::string text = Ffix(value, code);
    return text.empty() ? " " + Trim(Str(value)) : text;
}

bool typedInRange(const PredictionInputs& inputs) {
    const double distance = Val(inputs.milesText);
    const double climbing = Val(inputs.climbingText);
    return distance > 0 && distance <= kLongestPredictedMiles && climbing >= 0 &&
           climbing <= kMostPredictedFeet;
}

}  // namespace

std::string OutOfRangeText() {
    return "No riding time can be predicted:\ntype a distance above 0 and up to " +
           Trim(Str(kLongestPredictedMiles)) + " miles, and a climb from 0 to " +
           Trim(Str(kMostPredictedFeet)) + " feet.";
}

Prediction Predict(const PredictionInputs& inputs) {
    Prediction prediction;
    if (Val(inputs.milesText) == 0) return prediction;
    if (!typedInRange(inputs)) {
        prediction.status = PredictionStatus::OutOfRange;
        prediction.message = OutOfRangeText();
        return prediction;
    }
    const float distance = static_cast<float>(Val(inputs.milesText));
    const float climbing = static_cast<float>(Val(inputs.climbingText));
    const float hilly = climbing / distance;
    prediction.speed = PredictedSpeed(hilly, inputs.pace);
    if (prediction.speed <= 0) {
        prediction.status = PredictionStatus::NoSpeed;
        prediction.message = NoSpeedText(inputs, prediction.speed);
        return prediction;
    }
    const float ridingTime = distance / prediction.speed;
    const float totalTime = ridingTime / RidingFactor(inputs.rfPosition);
    prediction.status = PredictionStatus::Computed;
    prediction.outputs.hillyRatio = Ffix(hilly, "F5.1");
    prediction.outputs.averageSpeed = Ffix(prediction.speed, "F5.2");
    prediction.outputs.ridingTime = HoursMinutes(ridingTime);
    prediction.outputs.totalTime = HoursMinutes(totalTime);
    return prediction;
}

std::string NoSpeedText(const PredictionInputs& inputs, float speed) {
    const float distance = static_cast<float>(Val(inputs.milesText));
    const float climbing = static_cast<float>(Val(inputs.climbingText));
    return "No riding time can be predicted:\nat pace " + PaceCode(inputs.pace) + " a hilly ratio of" +
           fitted(climbing / distance, "F7.1") + " feet/mile gives a speed of" + fitted(speed, "F6.2") +
           " mph.";
}

std::string PredictionMessage(const PredictionInputs& inputs, const Prediction& prediction) {
    if (prediction.status == PredictionStatus::NoSpeed) return NoSpeedText(inputs, prediction.speed);
    if (prediction.status == PredictionStatus::OutOfRange) return OutOfRangeText();
    return std::string();
}

std::string StretchTimeText(double miles, double feet, int pace, int rfPosition) {
    const float speed = miles > 0 ? PredictedSpeed(static_cast<float>(feet / miles), pace) : 0;
    if (!(speed > 0)) return "no riding time at " + PaceCode(pace) + " on this climb";
    const double hours = miles / speed;
    return "riding time " + HoursMinutes(hours) + ", total " +
           HoursMinutes(hours / RidingFactor(rfPosition)) + " at " + PaceCode(pace) + ", " +
           RidingFactorText(rfPosition);
}
