#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/problem.h"

// A listing file as the listing sheet prints it. The rider edits the file freely, so reading never
// refuses what can still be printed: it keeps the lines (carriage returns dropped, tabs and other
// control characters shown as blanks, over-long lines cut) and says what looks wrong.

constexpr size_t kMaxListingColumns = 80;  // wider lines would run into the profile
constexpr size_t kMaxListingLines = 2000;  // far beyond the longest route's listing

struct ListingText {
    std::vector<std::string> lines;
    // What looks wrong but still prints, one sentence each ("Line 9 has an unknown turn "Q".").
    std::vector<std::string> notes;
};

// The lines of listing file bytes, or the problem when there is nothing to print: an empty file, or
// binary data (NUL bytes or mostly control characters). Its text is the reason alone ("is empty").
Result<ListingText> ParseListingText(const std::string& bytes);

// Reads and parses a listing file; the problem's text names the file and why it cannot be printed.
Result<ListingText> ReadListingFile(const std::string& path);
