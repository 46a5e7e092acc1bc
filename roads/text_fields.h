#pragma once
#include <optional>
#include <string_view>

// Reading helpers for the road files: lines of a file held in memory, comma- or blank-separated
// fields, and numbers read without allocating (the points file holds a few hundred thousand lines).

// Walks the lines of a text; CR LF and LF both end a line.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text) : text_(text) {}
    // The next line without its end; false when the text is used up.
    bool Next(std::string_view& line);
    // 1-based number of the line last returned (0 before the first).
    int Number() const { return number_; }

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
