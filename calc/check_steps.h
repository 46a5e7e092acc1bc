#pragma once
#include <string>

// The check boxes beside the typed boxes step the text of their box; each returns the new box text.

// "Flat" 0, "Uphill" +1, "Downhill" -1 percent on the grade box.
std::string StepGradeText(const std::string& grade, int step, bool flat);
// "Headwind" +5, "Tailwind" -5 mph on the wind box.
std::string StepWindText(const std::string& wind, int step);
// "Stronger" +25, "Weaker" -25 lb-mph on the power box; never below 25.
std::string StepPowerText(const std::string& power, int step);
