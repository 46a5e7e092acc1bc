#pragma once
#include <array>
#include <optional>
#include <string>

#include "common/error_report.h"
#include "common/units.h"

// The calculator's quantities by their code k, 1..23 (0 unused). The code is also how a box tells the
// calculation which quantity the rider changed.
enum CalcQuantity : int {
    kQPrepare = 0,       // the window is being prepared
    kQDistance = 1,      // miles
    kQGrade = 2,         // percent
    kQClimb = 3,         // feet
    kQBikeWeight = 4,    // lbs
    kQRiderWeight = 5,   // lbs
    kQRolling = 6,       // lbs per lb of weight
    kQWind = 7,          // lbs per mph squared
    kQWindSpeed = 8,     // mph, positive against the rider
    kQGear = 10,         // inches
    kQCadence = 11,      // crank turns per minute
    kQSpeed = 12,        // mph
    kQTime = 13,         // minutes
    kQWeightLoad = 14,   // lbs
    kQRollLoad = 15,     // lbs
    kQWindLoad = 16,     // lbs
    kQTotalLoad = 17,    // lbs
    kQWork = 18,         // lb-miles
    kQPower = 19,        // lb-mph (375 = 1 hp)
    kQPedalForce = 20,   // lbs on a 6.8-inch crank
    kQPowerWeight = 23,  // lb-mph per lb of rider
};

constexpr int kCalcValueCount = 24;
// Single-precision, as the quantities have always been held; indexed by CalcQuantity.
using CalcValues = std::array<float, kCalcValueCount>;

// One result or input box of the calculator.
struct CalcBox {
    int k;
    const char* name;
    const char* format;  // Ffix code used when the box is refreshed
    bool typed;          // the rider may type into it
};

// Every box in the order the command-line tool lists them.
const std::array<CalcBox, 20>& CalcBoxes();
const CalcBox* FindCalcBox(int k);

// The measure of a quantity the rider reads in their units (distance, climbing, weights and loads,
// wind speed and speed, power, work); nothing for the others (grade, time, cadence, the friction
// factors, the gear in inches, and the power to weight ratio, which converts as power over weight).
std::optional<Measure> QuantityMeasure(int k);

// A quantity's value as the rider reads it in `units`.
double ShownQuantity(const CalcValues& v, int k, UnitSystem units);

// The text a box shows for its quantity in `units`; a value too wide for the box's decimals drops them.
std::string CalcBoxText(const CalcValues& v, int k, UnitSystem units = UnitSystem::Imperial);

// The numeric value of a box's text as a quantity: letters and empty text read 0; a number beyond the
// range of a single is an Overflow error rather than an infinity.
std::optional<RwError> ReadQuantity(const std::string& text, float& out);

// Stores a computed value; a result that is not a finite single is an Overflow error.
std::optional<RwError> StoreQuantity(double value, float& out);
