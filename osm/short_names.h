#pragma once
#include <set>
#include <string>
#include <string_view>

// A name that fits `width` bytes and still reads: common words abbreviated the way road signs do
// ("Mountain View Boulevard" -> "Mountain View Blvd"), then cut at a word boundary, and only as a last
// resort in mid-word (never inside a UTF-8 character). Names that fit stay as they are.
std::string ShortName(std::string_view name, size_t width);

// A three-letter code for a start location, upper case, not yet in `taken` (which it joins): the
// initials of the words, else the first letter and the following consonants, else letters and digits.
std::string StartCode(std::string_view name, std::set<std::string>& taken);
