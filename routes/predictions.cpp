/*
 * Holds the riding-time model. A pace index and hilly ratio give a speed through three bands;
 * distance over speed gives riding time, and dividing by the riding factor gives total time.
 * Predict reads the stored miles and feet behind the panel's boxes and checks their range and the
 * speed's sign. It then fills formatted outputs, or sets a status with a message. NoSpeedText and
 * OutOfRangeText rebuild those messages from the inputs, so PredictionMessage can repeat them
 * later. StretchTimeText applies the same model to part of a route.
 */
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
    // An out-of-range index gives an empty code instead of reading past the table.
    if (pace < 0 || pace >= kPaceClasses) return std::string();
    return kCodes[pace];
}

float RidingFactor(int rfPosition) {
    // Position 0 gives 0.5, position 5 gives 0.75 and position 10 gives 1.0. There is no range
    // check here, so callers keep positions within 0..10.
    return static_cast<float>(0.5 + 0.05 * rfPosition);
}

std::optional<int> RidingFactorPosition(const std::string& text) {
    constexpr int kLastPosition = 10;
    long whole = 0;
    // A whole number is read as a position first, so "1" means position 1, not the factor 1.0.
    if (ParseInt(text, whole)) {
        if (whole < 0 || whole > kLastPosition) return std::nullopt;
        return static_cast<int>(whole);
    }
    double factor = 0;
    // Only text with a decimal point is matched against the eleven factors, within 1e-4 of each
    // float value. So "0.75" gives position 5 and "0.77" gives nothing.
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
    // Pads to at least two digits; longer values such as 125 hours stay whole.
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string HoursMinutes(double hours) {
    const bool negative = hours < 0;
    // Half a minute added, then cut to whole minutes: the nearest minute.
    const long minutes = SaturatingCast<long>(std::floor((std::fabs(hours) + 1.0 / 120.0) * 60.0));
    // The sign is put before the rounded size. For example, 2.2 hours is 132 minutes, giving
    // "02:12", and -1.5 hours gives "-01:30".
    return (negative ? "-" : "") + twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
}

namespace {

// A number in its column when it fits there, else in plain digits: a message never shows a blank.
std::string fitted(double value, const char* code) {
    const std::string text = Ffix(value, code);
    // An empty Ffix result is taken as not fitting the column. Plain digits then follow a single
    // space, so the text still reads after the word before it.
    return text.empty() ? " " + Trim(Str(value)) : text;
}

bool typedInRange(double distance, double climbing) {
    // Distance must be above 0, while a climb of exactly 0 is accepted. A zero distance never gets
    // here, because Predict returns earlier.
    return distance > 0 && distance <= kLongestPredictedMiles && climbing >= 0 &&
           climbing <= kMostPredictedFeet;
}

// A limit as the rider reads it: whole units, never beyond the stored limit.
std::string shownLimit(UnitSystem units, Measure measure, double stored) {
    // The converted limit is floored, so the figure shown never exceeds what the range check
    // accepts.
    return Trim(Str(std::floor(ToShown(units, measure, stored))));
}

}  // namespace

double PredictedMiles(const PredictionInputs& inputs) {
    return StoredFromBox(inputs.units, Measure::Distance, inputs.filledMiles, inputs.filledMilesText,
                         inputs.milesText);
}

double PredictedFeet(const PredictionInputs& inputs) {
    return StoredFromBox(inputs.units, Measure::Height, inputs.filledFeet, inputs.filledClimbingText,
                         inputs.climbingText);
}

std::string OutOfRangeText(UnitSystem units) {
    return "No riding time can be predicted:\ntype a distance above 0 and up to " +
           shownLimit(units, Measure::Distance, kLongestPredictedMiles) + " " +
           UnitWord(units, Measure::Distance) + ", and a climb from 0 to " +
           shownLimit(units, Measure::Height, kMostPredictedFeet) + " " + UnitWord(units, Measure::Height) +
           ".";
}

Prediction Predict(const PredictionInputs& inputs) {
    Prediction prediction;
    const double miles = PredictedMiles(inputs);
    const double feet = PredictedFeet(inputs);
    // A zero distance leaves status Unchanged with default outputs, so the panel keeps what it
    // shows and no message is set.
    if (miles == 0) return prediction;
    if (!typedInRange(miles, feet)) {
        prediction.status = PredictionStatus::OutOfRange;
        prediction.message = OutOfRangeText(inputs.units);
        return prediction;
    }
    const float distance = static_cast<float>(miles);
    const float climbing = static_cast<float>(feet);
    // Feet climbed per mile. The distance is positive here, so there is no division by zero.
    const float hilly = climbing / distance;
    prediction.speed = PredictedSpeed(hilly, inputs.pace);
    // A speed of 0 or less would give an infinite or negative time. The speed is still kept in the
    // result for the message.
    if (prediction.speed <= 0) {
        prediction.status = PredictionStatus::NoSpeed;
        prediction.message = NoSpeedText(inputs, prediction.speed);
        return prediction;
    }
    const float ridingTime = distance / prediction.speed;
    // The riding factor is the share of time spent riding, so dividing stretches the time. For
    // example, 1.5 hours riding at position 5 (0.75) gives 2 hours total.
    const float totalTime = ridingTime / RidingFactor(inputs.rfPosition);
    prediction.status = PredictionStatus::Computed;
    // Ratio and speed are converted into the panel's units; the times need no conversion.
    prediction.outputs.hillyRatio = ShownFixed(inputs.units, Measure::HillyRatio, hilly, "F5.1");
    prediction.outputs.averageSpeed = ShownFixed(inputs.units, Measure::Speed, prediction.speed, "F5.2");
    prediction.outputs.ridingTime = HoursMinutes(ridingTime);
    prediction.outputs.totalTime = HoursMinutes(totalTime);
    return prediction;
}

std::string NoSpeedText(const PredictionInputs& inputs, float speed) {
    const float distance = static_cast<float>(PredictedMiles(inputs));
    const float climbing = static_cast<float>(PredictedFeet(inputs));
    const UnitSystem u = inputs.units;
    // Distance and climb are read again from the inputs, so the same text comes out whether called
    // from Predict or later from PredictionMessage.
    return "No riding time can be predicted:\nat pace " + PaceCode(inputs.pace) + " a hilly ratio of" +
           fitted(ToShown(u, Measure::HillyRatio, climbing / distance), "F7.1") + " " +
           UnitWord(u, Measure::HillyRatio) + " gives a speed of" +
           fitted(ToShown(u, Measure::Speed, speed), "F6.2") + " " + UnitWord(u, Measure::Speed) + ".";
}

std::string PredictionMessage(const PredictionInputs& inputs, const Prediction& prediction) {
    // Computed and Unchanged give an empty text.
    if (prediction.status == PredictionStatus::NoSpeed) return NoSpeedText(inputs, prediction.speed);
    if (prediction.status == PredictionStatus::OutOfRange) return OutOfRangeText(inputs.units);
    return std::string();
}

std::string StretchTimeText(double miles, double feet, int pace, int rfPosition) {
    // Zero or negative miles give speed 0 and fall into the no-time text, so feet are never
    // divided by zero miles.
    const float speed = miles > 0 ? PredictedSpeed(static_cast<float>(feet / miles), pace) : 0;
    // Written as !(speed > 0) so that a NaN speed also lands here.
    if (!(speed > 0)) return "no riding time at " + PaceCode(pace) + " on this climb";
    const double hours = miles / speed;
    return "riding time " + HoursMinutes(hours) + ", total " +
           HoursMinutes(hours / RidingFactor(rfPosition)) + " at " + PaceCode(pace) + ", " +
           RidingFactorText(rfPosition);
}
