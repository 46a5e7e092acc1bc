/*
 * Describes the calculator's twenty boxes by quantity code, with the Ffix format each is refreshed
 * with and whether the rider may type into it. It also converts between stored values and what a
 * box shows. ShownQuantity picks a conversion through QuantityMeasure, and CalcBoxText formats the
 * result with the box's format. ReadQuantity and StoreQuantity bring text or computed doubles back
 * into the single-precision store, refusing values a float cannot hold.
 */
#include "calc/calc_values.h"

#include <cmath>
#include <limits>

#include "common/ffix.h"
#include "common/numtext.h"

const std::array<CalcBox, 20>& CalcBoxes() {
    static const std::array<CalcBox, 20> boxes = {{
        {kQDistance, "Distance_text", "F5.1", true},
        {kQGrade, "Grade_text", "F5.1", true},
        {kQClimb, "Climb_text", "F5.0", true},
        {kQBikeWeight, "Bike_weight_text", "F5.0", true},
        {kQRiderWeight, "Rider_weight_text", "F5.0", true},
        {kQRolling, "Rolling_Text", "F5.3", false},
        {kQWind, "Wind_Text", "F5.3", false},
        {kQWindSpeed, "Wspeed_text", "F5.0", true},
        {kQGear, "Gear_text", "F5.1", false},
        {kQCadence, "Cadence_text", "F5.1", false},
        {kQSpeed, "Speed_text", "F5.2", true},
        {kQTime, "Time_text", "F5.2", true},
        {kQWeightLoad, "Weight_load_text", "F5.1", false},
        {kQRollLoad, "Roll_load_text", "F5.1", false},
        {kQWindLoad, "Wind_load_text", "F5.1", false},
        {kQTotalLoad, "Total_load_text", "F5.1", false},
        {kQWork, "Work_text", "F5.1", false},
        {kQPower, "Power_text", "F5.1", true},
        {kQPedalForce, "Pforce_text", "F5.1", false},
        {kQPowerWeight, "Power_weight_ratio_text", "F5.3", false},
    }};
    return boxes;
}

// A linear search of the table; a code without a box, such as 0, returns nullptr.
const CalcBox* FindCalcBox(int k) {
    for (const CalcBox& b : CalcBoxes())
        if (b.k == k) return &b;
    return nullptr;
}

std::optional<Measure> QuantityMeasure(int k) {
    switch (k) {
        case kQDistance:
            return Measure::Distance;
        case kQClimb:
            return Measure::Height;
        case kQBikeWeight:
        case kQRiderWeight:
        case kQWeightLoad:
        case kQRollLoad:
        case kQWindLoad:
        case kQTotalLoad:
        case kQPedalForce:
            return Measure::Weight;  // loads as the weight they equal
        case kQWindSpeed:
        case kQSpeed:
            return Measure::Speed;
        case kQPower:
            return Measure::Power;
        case kQWork:
            return Measure::Work;
        default:
            return std::nullopt;
    }
}

double ShownQuantity(const CalcValues& v, int k, UnitSystem units) {
    const double value = v[static_cast<size_t>(k)];
    // The ratio converts as the shown power divided by what 1 stored weight unit shows as, so both
    // units change together.
    if (k == kQPowerWeight)
        return ToShown(units, Measure::Power, value) / ToShown(units, Measure::Weight, 1.0);
    if (const auto measure = QuantityMeasure(k)) return ToShown(units, *measure, value);
    return value;
}

std::string CalcBoxText(const CalcValues& v, int k, UnitSystem units) {
    const CalcBox* box = FindCalcBox(k);
    // A code with no box shows as empty text.
    if (box == nullptr) return "";
    return FixedInWidth(ShownQuantity(v, k, units), box->format);
}

std::optional<RwError> StoreQuantity(double value, float& out) {
    // Rejects infinities and NaN, and also finite doubles past the largest float, such as 1e39,
    // which the cast could not hold.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return rw_errors::Overflow();
    out = static_cast<float>(value);
    return std::nullopt;
}

std::optional<RwError> ReadQuantity(const std::string& text, float& out) {
    // Val turns the text into a double first, so typed text passes the same range check as
    // computed values.
    return StoreQuantity(Val(text), out);
}
