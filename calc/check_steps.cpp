#include "calc/check_steps.h"

#include "common/ffix.h"
#include "common/numtext.h"

std::string StepGradeText(const std::string& grade, int step, bool flat) {
    return Ffix(flat ? 0.0 : Val(grade) + step, "F6.1");
}

std::string StepWindText(const std::string& wind, int step) {
    return Ffix(Val(wind) + step, "I6");
}

std::string StepPowerText(const std::string& power, int step) {
    double p = Val(power) + step;
    if (p <= 25) p = 25;
    return Ffix(p, "F5.1");
}
