/*
 * Converts between text and numbers for the fixed-format files. Val reads a leading number
 * leniently, while ParseInt accepts only a field that is wholly an integer. CInt rounds with
 * saturation, and Str writes a float in its shortest form. Columns and PadRight handle fixed
 * columns, and trimming treats only blank and tab as space.
 */
#include "common/numtext.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/saturating_cast.h"

// There is no exponent, and a second decimal point ends the number: "1.5e3" gives 1.5, "1.2.3"
// gives 1.2, "-.5x" gives -0.5, and a lone "-" gives 0 because no digit was seen.
double Val(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            number += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0.0;
    return std::strtod(number.c_str(), nullptr);
}

long CInt(double value) {
    if (!std::isfinite(value)) return 0;
    // For example, 2.5 becomes 2, 3.5 becomes 4, and -2.5 becomes -2.
    return SaturatingCast<long>(std::nearbyint(value));  // default rounding mode: halves to even
}

std::string Str(double value) {
    char buf[64];
    // Shortest plain decimal text that reads back as the same single-precision number, as the settings
    // file stores it ("1500", not "1.5e+03").
    const float target = static_cast<float>(value);
    // Tries 0 to 9 decimals and keeps the first text that reads back as the same float. For 7.5,
    // the whole-number text does not match and "7.5" does. If no number of decimals matches, buf
    // keeps the 9-decimal text.
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(target));
        if (std::strtof(buf, nullptr) == target) break;
    }
    std::string text(buf);
    return value < 0 ? text : " " + text;
}

std::string Digits(long value) {
    return std::to_string(value);
}

std::string PadRight(std::string_view text, size_t width) {
    // PadRight("AB", 4) gives "AB  ", and PadRight("ABCDE", 3) gives "ABC".
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string TrimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    return TrimRight(text.substr(start));
}

std::string Columns(std::string_view line, size_t first, size_t last) {
    if (first < 1 || first > line.size() || last < first) return std::string();
    // substr limits the count, so Columns("ABCDE", 4, 9) gives "DE". A first column past the end
    // gives empty text.
    return std::string(line.substr(first - 1, last - first + 1));
}

bool ParseInt(std::string_view field, long& out) {
    std::string t = Trim(field);
    if (t.empty()) return false;
    size_t i = 0;
    if (t[0] == '-' || t[0] == '+') i = 1;
    if (i == t.size()) return false;
    for (size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return false;
    // Allowing at most 9 digits keeps the value below 1e9, so strtol cannot overflow. On any false
    // return `out` is left unchanged.
    if (t.size() - i > 9) return false;
    out = std::strtol(t.c_str(), nullptr, 10);
    return true;
}
