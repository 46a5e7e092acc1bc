#pragma once
#include <string>
#include <string_view>

// Small text helpers shared by every file reader and writer.

// The leading number of a text: blanks skipped, an optional sign, digits and one decimal point; reading
// stops at the first character that cannot continue the number. Empty or non-numeric text gives 0.
double Val(std::string_view text);

// Nearest whole number, halves to the even neighbour; values beyond long's range saturate at its
// limits, a value that is not a number gives 0.
long CInt(double value);

// A number in its shortest decimal form, preceded by a blank when it is not negative (" 7.5", "-1").
std::string Str(double value);

// Whole number in plain digits, no leading blank.
std::string Digits(long value);

// Exactly `width` characters: cut, or padded with blanks on the right.
std::string PadRight(std::string_view text, size_t width);

std::string Upper(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);

// Characters `first`..`last` (1-based, inclusive) of a line; shorter lines give what is there.
std::string Columns(std::string_view line, size_t first, size_t last);

// Strict whole-number parse of a field (blanks around allowed). False when the field is not a number.
bool ParseInt(std::string_view field, long& out);
