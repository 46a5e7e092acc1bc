#pragma once
#include <string>

#include "common/units.h"

// The check boxes beside the typed boxes step the text of their box; each returns the new box text.

// "Flat" 0, "Uphill" +1, "Downhill" -1 percent on the grade box.
std::string StepGradeText(const std::string& grade, int step, bool flat);
// "Headwind" +5, "Tailwind" -5 on the wind box: mph, or km/h in metric.
std::string StepWindText(const std::string& wind, int step);
// "Stronger" +step, "Weaker" -step on the power box; never below one step.
std::string StepPowerText(const std::string& power, int step);

// The power step in the rider's units: 25 lb-mph, or 50 watts (some 25 lb-mph) in metric.
int PowerStep(UnitSystem units);
