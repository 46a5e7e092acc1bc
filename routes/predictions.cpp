#include "routes/predictions.h"

#include <cmath>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/saturating_cast.h"
#include "common/platform_api.h"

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

Prediction Predict(const PredictionInputs& inputs) {
    Prediction prediction;
    const float distance = static_cast<float>(Val(inputs.milesText));
    const float climbing = static_cast<float>(Val(inputs.climbingText));
    if (distance == 0) return prediction;
    const float hilly = climbing / distance;
    prediction.speed = PredictedSpeed(hilly, inputs.pace);
    if (prediction.speed <= 0) {
        prediction.status = PredictionStatus::NoSpeed;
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
           Ffix(climbing / distance, "F7.1") + " feet/mile gives a speed of" + Ffix(speed, "F6.2") + " mph.";
}

PredictionStatus Predictions(const PredictionInputs& inputs, PredictionOutputs& outputs, Dialogs& dialogs) {
    const Prediction prediction = Predict(inputs);
    switch (prediction.status) {
        case PredictionStatus::Unchanged:
            break;
        case PredictionStatus::Computed:
            outputs = prediction.outputs;
            break;
        case PredictionStatus::NoSpeed:
            dialogs.Message(NoSpeedText(inputs, prediction.speed), MsgButtons::Ok, MsgIcon::Exclamation,
                            "Predictions");
            break;
    }
    return prediction.status;
}
