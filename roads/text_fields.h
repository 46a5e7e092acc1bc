#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/file_read.h"

// Reading helpers for the road files: lines of a file held in memory, comma- or blank-separated
// fields, and numbers read without allocating (the points file holds a few hundred thousand lines).

inline bool IsBlankChar(char c) {
    return c == ' ' || c == '\t';
}

// Plain decimal text: an optional sign, digits and at most one decimal point, read up to the first
// other character. The value is mantissa / 10^decimals, which for at most 15 digits is correctly
// rounded: the same double as strtod gives, in a fraction of its time.
struct DecimalScan {
    size_t end = 0;  // the first character after the number
    uint64_t mantissa = 0;
    int digits = 0, decimals = 0;
    bool negative = false;

    bool Exact() const { return digits > 0 && digits <= 15; }
    double Value() const {
        static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double whole = static_cast<double>(mantissa);
        const double v = decimals == 0 ? whole : whole / kPow10[decimals];  // a division is slow
        return negative ? -v : v;
    }
};

// Inline: it runs for every field of the points file. The whole digits and the fraction digits are
// read by two loops of their own, so the loop over a digit run asks one question per character.
inline DecimalScan ScanDecimal(const char* s, size_t i, size_t len) {
    DecimalScan d;
    if (i < len && (s[i] == '-' || s[i] == '+')) d.negative = s[i++] == '-';
    uint64_t mantissa = 0;
    const auto digitAt = [&](size_t k, unsigned& digit) {
        digit = static_cast<unsigned char>(s[k]) - static_cast<unsigned>('0');
        return digit <= 9;
    };
    unsigned digit = 0;
    const size_t whole = i;
    for (; i < len && digitAt(i, digit); ++i) mantissa = mantissa * 10 + digit;
    size_t digits = i - whole;
    if (i < len && s[i] == '.') {
        const size_t fraction = ++i;
        for (; i < len && digitAt(i, digit); ++i) mantissa = mantissa * 10 + digit;
        d.decimals = static_cast<int>(i - fraction);
        digits += i - fraction;
    }
    d.mantissa = mantissa;
    d.digits = static_cast<int>(digits);
    d.end = i;
    return d;
}

// Past the separator after a field: blanks, then at most one comma.
inline size_t SkipSeparator(const char* s, size_t i, size_t len) {
    while (i < len && IsBlankChar(s[i])) ++i;
    if (i < len && s[i] == ',') ++i;
    return i;
}

// Walks the lines of a text as LineSplitter splits them (CR LF, LF or a lone CR ends a line), counting
// them. The points reader reads most lines straight from Rest() and finds their ends itself, so the
// lines left to Next() are few and short and a plain scan for the end serves them.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text) : text_(text) {}
    // The next line without its end; false when the text is used up.
    bool Next(std::string_view& line);
    // 1-based number of the line last returned (0 before the first).
    int Number() const { return number_; }
    // The text from the next line on, and one line read from it directly, `bytes` long with its end.
    std::string_view Rest() const { return text_.substr(pos_); }
    void SkipLine(size_t bytes) {
        pos_ += bytes;
        ++number_;
    }

  private:
    std::string_view text_;
    size_t pos_ = 0;
    int number_ = 0;
};

// The fields of one line, separated by commas or runs of blanks; a comma with blanks around it is
// one separator, two commas in a row enclose an empty field.
class FieldCursor {
  public:
    enum class Kind { None, Number, NotNumber };

    explicit FieldCursor(std::string_view line) : line_(line) {}
    bool Next(std::string_view& field);
    // The next field read as a number in the same pass (the points file is mostly numbers): Number with
    // `value` set, NotNumber, or None when no field is left. `field` holds the field's text.
    Kind NextNumber(double& value, std::string_view& field);

  private:
    std::string_view line_;
    size_t pos_ = 0;
};

bool IsBlankLine(std::string_view line);
bool StartsWithStars(std::string_view line);  // a separator line: "****" in columns 1 to 4

// A whole field as a number (optional sign, digits, one decimal point, optional exponent). False when
// the field holds anything else or is empty.
bool ParseNumber(std::string_view field, double& out);

// The leading number of a column range: blanks skipped, then a sign, digits and one decimal point;
// reading stops at the first other character. Nothing when no digit is found.
std::optional<double> LeadingNumber(std::string_view text);

// A number as a single-precision real; false when it is beyond what a single holds (or not a number).
bool ToSingle(double value, float& out);
