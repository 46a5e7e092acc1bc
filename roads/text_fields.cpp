/*
 * Cursors and number readers shared by the road file parsers. LineCursor splits text at CR LF, LF
 * or a lone CR and counts the lines it returns. FieldCursor splits a line into fields that end at
 * a blank or a comma. Numbers go through ScanDecimal first, and only text it cannot take exactly
 * falls back to strtod through parseSlow.
 */
#include "roads/text_fields.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/numtext.h"

namespace {

bool isBlank(char c) {
    return IsBlankChar(c);
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only plain decimal text with an exponent reaches the library: no "inf", "nan" or hex.
bool parseSlow(std::string_view field, double& out) {
    // The character filter runs before strtod, so "inf", "nan" and hex text are refused.
    for (char c : field)
        if (!isDigit(c) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return false;
    const std::string copy(field);
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    // The whole field must be used and the result must be finite. "1e999" overflows to infinity
    // and is refused.
    return end == copy.c_str() + copy.size() && std::isfinite(out);
}

}  // namespace

bool LineCursor::Next(std::string_view& line) {
    const size_t len = text_.size();
    if (pos_ >= len) return false;
    size_t end = pos_;
    while (end < len && text_[end] != '\n' && text_[end] != '\r') ++end;
    line = text_.substr(pos_, end - pos_);
    // An end at the very end of the text starts no line.
    if (end < len) end += text_[end] == '\r' && end + 1 < len && text_[end + 1] == '\n' ? 2 : 1;
    pos_ = end;
    ++number_;
    return true;
}

bool FieldCursor::Next(std::string_view& field) {
    const size_t len = line_.size();
    while (pos_ < len && isBlank(line_[pos_])) ++pos_;
    if (pos_ >= len) return false;
    const size_t start = pos_;
    while (pos_ < len && line_[pos_] != ',' && !isBlank(line_[pos_])) ++pos_;
    field = line_.substr(start, pos_ - start);
    pos_ = SkipSeparator(line_.data(), pos_, len);
    return true;
}

FieldCursor::Kind FieldCursor::NextNumber(double& value, std::string_view& field) {
    const size_t len = line_.size();
    const char* s = line_.data();
    size_t i = pos_;
    while (i < len && isBlank(s[i])) ++i;
    if (i >= len) {
        pos_ = i;
        return Kind::None;
    }
    const size_t start = i;
    const DecimalScan d = ScanDecimal(s, i, len);
    i = d.end;
    // A number counts as plain only when the scan is exact and is followed by the end, a comma or
    // a blank. "12x" scans as 12 but is not plain, and ParseNumber then refuses the whole "12x".
    const bool plain = d.Exact() && (i == len || s[i] == ',' || isBlank(s[i]));
    while (i < len && s[i] != ',' && !isBlank(s[i])) ++i;
    field = line_.substr(start, i - start);
    pos_ = SkipSeparator(s, i, len);
    if (plain) {
        value = d.Value();
        return Kind::Number;
    }
    return ParseNumber(field, value) ? Kind::Number : Kind::NotNumber;
}

bool IsBlankLine(std::string_view line) {
    for (char c : line)
        if (!isBlank(c)) return false;
    return true;
}

bool StartsWithStars(std::string_view line) {
    // substr copes with lines shorter than 4, so a line of "***" is simply no match.
    return line.substr(0, 4) == "****";
}

bool ParseNumber(std::string_view field, double& out) {
    const size_t len = field.size();
    const DecimalScan d = ScanDecimal(field.data(), 0, len);
    if (d.end == len && d.Exact()) {
        out = d.Value();
        return true;
    }
    // Exponents and very long digit strings are rare; leave them to the library.
    if (d.digits == 0 && d.end == len) return false;
    return parseSlow(field, out);
}

std::optional<double> LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    // This only checks that the text opens like a number (blanks, a sign, a point, a digit), as "
    // -.5" does. Val reads the value itself.
    if (i >= text.size() || !isDigit(text[i])) return std::nullopt;
    return Val(text);
}

bool ToSingle(double value, float& out) {
    // A double beyond FLT_MAX would not fit in a float, so it is refused rather than converted.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) return false;
    out = static_cast<float>(value);
    return true;
}
