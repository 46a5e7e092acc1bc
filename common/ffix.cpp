#include "common/ffix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

struct FormatCode {
    int width = 0;
    int decimals = 0;
    bool valid = false;
};

// Decimals allowed per width for the F codes; the table of codes is closed.
int maxDecimalsFor(int width) {
    if (width >= 4 && width <= 6) return width - 2;
    if (width == 7) return 4;
    if (width == 8 || width == 9) return 5;
    if (width == 10) return 3;
    return -1;
}

bool parseDigits(const std::string& s, size_t& pos, int& out) {
    size_t start = pos;
    out = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        out = out * 10 + (s[pos] - '0');
        if (out > 99) return false;
        ++pos;
    }
    // Leading zeros ("I03") are not codes of the table.
    return pos > start && !(s[start] == '0');
}

FormatCode parseCode(const std::string& code) {
    FormatCode fc;
    if (code.size() < 2) return fc;
    size_t pos = 1;
    int w = 0;
    if (code[0] == 'I') {
        if (!parseDigits(code, pos, w) || pos != code.size() || w < 1 || w > 10) return fc;
        fc = {w, -1, true};
        return fc;
    }
    if (code[0] != 'F') return fc;
    if (!parseDigits(code, pos, w) || pos >= code.size() || code[pos] != '.') return fc;
    ++pos;
    if (pos + 1 != code.size() || code[pos] < '0' || code[pos] > '9') return fc;
    int d = code[pos] - '0';
    if (w < 4 || w > 10 || d > maxDecimalsFor(w)) return fc;
    fc = {w, d, true};
    return fc;
}

// A whole number of 10^-decimals units as "%.*f" prints it (with a point after a whole number when
// asked): written digit by digit, as tracing writes a listing line per leg and printf was a fifth of it.
std::string FixedText(uint64_t units, int decimals, bool negative, bool trailingPoint) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units > 0 || n <= decimals);
    std::string text;
    text.reserve(static_cast<size_t>(n) + 2);
    if (negative) text += '-';
    for (int k = n - 1; k >= 0; --k) {
        text += digits[k];
        if (k == decimals && decimals > 0) text += '.';
    }
    if (trailingPoint) text += '.';
    return text;
}

std::string Padded(std::string text, int width) {
    if (static_cast<int>(text.size()) > width) return std::string();
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace

std::string Ffix(double value, const std::string& code) {
    const FormatCode fc = parseCode(code);
    if (!fc.valid || !std::isfinite(value)) return std::string();

    const int decimals = fc.decimals < 0 ? 0 : fc.decimals;
    const double scale = std::pow(10.0, decimals);
    // Halves go away from zero. A value within single-precision noise of a half (2.675 stored as
    // 2.67499..) is taken as the half it was written as.
    const double scaled = value * scale;
    const double magnitude = std::fabs(scaled);
    const double fraction = magnitude - std::floor(magnitude);
    double roundedMagnitude = std::round(magnitude);
    const double noise = std::min(1e-6 * std::max(1.0, magnitude), 1e-3);
    if (std::fabs(fraction - 0.5) < noise) roundedMagnitude = std::floor(magnitude) + 1;
    double rounded = scaled < 0 ? -roundedMagnitude : roundedMagnitude;
    if (std::fabs(rounded) > 1e12) return std::string();
    if (rounded == 0) rounded = 0;  // no "-0"

    return Padded(
        FixedText(static_cast<uint64_t>(std::fabs(rounded)), decimals, rounded < 0, fc.decimals == 0),
        fc.width);
}

int FieldWidth(const std::string& code) {
    return parseCode(code).width;
}

std::string FixedInWidth(double value, const std::string& format) {
    std::string text = Ffix(value, format);
    // A value too wide for its box's decimals (-1056 feet of climbing at -20 %) shows with fewer, down
    // to a whole number without its point, rather than leaving the box empty.
    const std::string width = std::to_string(FieldWidth(format));
    const size_t point = format.find('.');
    for (int d = point == std::string::npos ? 0 : std::stoi(format.substr(point + 1)) - 1;
         text.empty() && d >= 0; --d)
        text = Ffix(value, "F" + width + "." + std::to_string(d));
    if (text.empty()) text = Ffix(value, "I" + width);
    return text;
}
