/*
 * Steps the text of a grade, wind or power box by a given amount and writes it back in that box's
 * format.
 */
#include "calc/check_steps.h"

#include <cstdlib>

#include "calc/calc_values.h"
#include "common/ffix.h"
#include "common/numtext.h"

std::string StepGradeText(const std::string& grade, int step, bool flat) {
    return Ffix(flat ? 0.0 : Val(grade) + step, "F6.1");
}

std::string StepWindText(const std::string& wind, int step) {
    return Ffix(Val(wind) + step, "I6");
}

std::string StepPowerText(const std::string& power, int step) {
    const int floor = std::abs(step);
    double p = Val(power) + step;
    // A power at or below one step is raised to it: 30 stepped by -25 gives 5, which becomes 25.
    if (p <= floor) p = floor;
    return FixedInWidth(p, "F5.1");
}

int PowerStep(UnitSystem units) {
    return units == UnitSystem::Metric ? 50 : 25;
}
