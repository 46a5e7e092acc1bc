#pragma once
#include <optional>
#include <string>

#include "calc/calc_state.h"
#include "common/error_report.h"

struct Settings;

// The calculator as the window and the command-line tool drive it: each step names the procedure its
// errors are reported under.
// An error without a number (0) is an input that cannot be calculated: its text is a plain message
// naming the box.
struct CalcFailure {
    std::string procedure;
    RwError error;
};

// A fresh calculator: prepared values, default options, any bike with the default gear.
CalcState NewCalculator(const Settings& s);

// Applies the option rules and takes the two friction factors (quantities 6 and 7).
void ApplyFactors(CalcState& c);

// Turns the scroll bars and the diameter into the gear box.
std::optional<CalcFailure> ApplyGears(CalcState& c);

// One calculation after the rider changed quantity k, whose box now reads `typed` (nothing when the
// value is already in place). The gear box is read first. Unless the gear itself changed, a stored bike
// then shifts until the cadence suits the speed. On failure nothing changes. A distance, speed or time
// of 0 or less is refused with a message naming its box: it has nothing to divide by. `typed` is in
// the rider's `units`; in metric a box left as it was shown keeps its value exactly.
std::optional<CalcFailure> Calculate(CalcState& c, int k, const std::optional<std::string>& typed,
                                     UnitSystem units = UnitSystem::Imperial);

// Picks bike list entry `index` (0 any bike, else a stored bike): its gears, weight and wheel; the
// friction option of its type. Then recalculates for the same power.
std::optional<CalcFailure> SelectBike(CalcState& c, const Settings& s, int index);
