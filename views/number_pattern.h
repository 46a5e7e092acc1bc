#pragma once
#include <string>

// A number written by a digit pattern such as "######0.", "###0.00" or "####0.": as many decimals as
// zeros after the point, at least as many integer digits as zeros before it, no padding for the "#"
// places, and the point kept even with no decimals after it ("12."). Halves round away from zero.
std::string FormatPattern(double value, const std::string& pattern);
