#include "calc/calculator.h"

#include "calc/power_model.h"
#include "common/ffix.h"
#include "common/numtext.h"
#include "common/settings.h"

namespace {

constexpr int kMaxShifts = 10;

// The gear box changed: only the cadence and pedal force follow.
std::optional<CalcFailure> GearCadence(CalcState& c) {
    CalcValues v = c.v;
    if (auto e = ReadQuantity(c.gearText, v[kQGear])) return CalcFailure{"Calculations", *e};
    if (auto e = CalculateValues(v, kQGear)) return CalcFailure{"Calculations", *e};
    c.v = v;
    return std::nullopt;
}

std::optional<CalcFailure> ShiftGears(CalcState& c) {
    for (int i = 0; i < kMaxShifts; ++i) {
        auto shift = NextShift(c.gears, c.v[kQCadence], c.v[kQSpeed]);
        if (!shift) break;
        c.gears.t1.value = shift->first;
        c.gears.t2.value = shift->second;
        if (auto f = ApplyGears(c)) return f;
        if (auto f = GearCadence(c)) return f;
    }
    return std::nullopt;
}

}  // namespace

CalcState NewCalculator(const Settings& s) {
    CalcState c;
    c.v = PreparedValues(s.Rider_weight, s.Rider_power);
    ApplyFactors(c);
    ApplyGears(c);
    Calculate(c, kQWind, std::nullopt);
    return c;
}

void ApplyFactors(CalcState& c) {
    FrictionRules r = ConsistentChoice(c.friction);
    c.friction = r.choice;
    c.enabled = r.enabled;
    FrictionFactors f = FactorsOf(c.friction);
    // The boxes show three decimals and the calculation reads them back as shown.
    c.v[kQRolling] = static_cast<float>(Val(Ffix(f.rolling, "F5.3")));
    c.v[kQWind] = static_cast<float>(Val(Ffix(f.wind, "F5.3")));
}

std::optional<CalcFailure> ApplyGears(CalcState& c) {
    GearBoxes boxes;
    if (auto e = GearTexts(c.gears, c.diameterText, boxes)) return CalcFailure{"Gears", *e};
    c.diameterText = boxes.diameter;
    c.gearText = boxes.gear;
    return std::nullopt;
}

namespace {

// The quantities the others are divided by: none of them can be 0 or less.
std::optional<CalcFailure> NonPositiveRefusal(int k, float value, UnitSystem units) {
    const std::string box = k == kQDistance
                                ? std::string("Distance (") + UnitWord(units, Measure::Distance) + ")"
                            : k == kQSpeed ? std::string("Speed (") + UnitWord(units, Measure::Speed) + ")"
                            : k == kQTime  ? std::string("Time (minutes)")
                                           : std::string();
    if (box.empty() || value > 0) return std::nullopt;
    const std::string message = "The " + box + " box needs a value above 0 to calculate.";
    return CalcFailure{"Calculations", RwError{0, message}};
}

// The value the rider left in box k. Imperial boxes hold the model's own units and read as typed, as
// they always have; a metric box is converted unless it still shows what it was filled with.
std::optional<RwError> ReadTyped(const CalcValues& v, int k, const std::string& typed, UnitSystem units,
                                 float& out) {
    const auto measure = QuantityMeasure(k);
    if (units == UnitSystem::Imperial || !measure) return ReadQuantity(typed, out);
    const double stored = v[static_cast<size_t>(k)];
    return StoreQuantity(StoredFromBox(units, *measure, stored, CalcBoxText(v, k, units), typed), out);
}

}  // namespace

std::optional<CalcFailure> Calculate(CalcState& c, int k, const std::optional<std::string>& typed,
                                     UnitSystem units) {
    CalcValues v = c.v;
    if (auto e = ReadQuantity(c.gearText, v[kQGear])) return CalcFailure{"Calculations", *e};
    if (typed && k >= 1 && k < kCalcValueCount) {
        if (auto e = ReadTyped(c.v, k, *typed, units, v[static_cast<size_t>(k)]))
            return CalcFailure{"Calculations", *e};
        if (auto refused = NonPositiveRefusal(k, v[static_cast<size_t>(k)], units)) return refused;
    }
    if (auto e = CalculateValues(v, k)) return CalcFailure{"Calculations", *e};
    c.v = v;
    c.gearText = CalcBoxText(c.v, kQGear);  // the box now shows the gear as every result, one decimal
    if (k == kQGear) return std::nullopt;
    if (auto f = ShiftGears(c)) return CalcFailure{"Shift_Gears", f->error};
    return std::nullopt;
}

std::optional<CalcFailure> SelectBike(CalcState& c, const Settings& s, int index) {
    if (index < 0 || index > s.Bike_count || index > kMaxBikes) return std::nullopt;
    GearSelection g = AnyBikeGears();
    if (index > 0) {
        if (auto e = StoredBikeGears(s.Bikes[static_cast<size_t>(index)], g))
            return CalcFailure{"Change_Sprockets", *e};
    }
    c.Cur_Bike = index;
    c.gears = g;
    c.Chart1_Valid = c.Chart2_Valid = false;  // the bike's weight moves the curves, its gears the lines
    if (index == 0) {
        c.friction.bike = kBikeRoad;
    } else {
        const Bike& b = s.Bikes[static_cast<size_t>(index)];
        c.v[kQBikeWeight] = static_cast<float>(Val(Ffix(b.Bike_weight, "F5.0")));
        c.diameterText = Ffix(b.Tire_diam, "F5.2");
        c.friction.bike = b.Bike_type == "mountain" ? kBikeMountain : kBikeRoad;
    }
    ApplyFactors(c);
    if (auto f = ApplyGears(c)) return f;
    return Calculate(c, kQWind, std::nullopt);
}
