/*
 * Counts the zeros before and after the pattern's point, rounds the magnitude to that many
 * decimals by scaling to a whole number, and prints it with snprintf; it then trims or zero-pads
 * the integer part and puts back the sign.
 */
#include "views/number_pattern.h"

#include <cmath>
#include <cstdio>

std::string FormatPattern(double value, const std::string& pattern) {
    const size_t point = pattern.find('.');
    const std::string whole = pattern.substr(0, point);
    // Only '0' counts; '#' and any other character add nothing.
    int decimals = 0, minDigits = 0;
    for (char c : whole)
        if (c == '0') ++minDigits;
    if (point != std::string::npos)
        for (size_t i = point + 1; i < pattern.size(); ++i)
            if (pattern[i] == '0') ++decimals;
    if (!std::isfinite(value)) return "";

    const double scale = std::pow(10.0, decimals);
    // Round the magnitude half away from zero; the tiny nudge keeps 0.125 (stored as 0.12499...) at .13.
    const double scaled = std::floor(std::fabs(value) * scale * (1 + 1e-12) + 0.5);
    // The sign is kept only when something survives rounding, so -0.001 with "0.00" gives "0.00".
    const bool negative = value < 0 && scaled > 0;
    char buf[512];  // room for the largest double written in full
    std::snprintf(buf, sizeof buf, "%.*f", decimals, scaled / scale);
    std::string digits(buf);
    const size_t dot = digits.find('.');
    std::string intPart = digits.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : digits.substr(dot + 1);
    // With no '0' before the point, a zero integer part is dropped: 0.5 with "#.0" gives ".5".
    if (intPart == "0" && minDigits == 0) intPart.clear();
    while (static_cast<int>(intPart.size()) < minDigits) intPart.insert(0, "0");
    std::string out = (negative ? "-" : "") + intPart;
    // With zero decimals frac is empty, which leaves the point alone ("12."); with no point in the
    // pattern, none is written.
    if (point != std::string::npos) out += "." + frac;
    return out;
}
