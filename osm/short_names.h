#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A name that fits `width` bytes and still reads: common words abbreviated the way road signs do
// ("Mountain View Boulevard" -> "Mountain View Blvd"), then cut at a word boundary, and only as a last
// resort in mid-word (never inside a UTF-8 character). Names that fit stay as they are.
// The abbreviations follow the name's language (English, French, Spanish, Catalan, Portuguese, Italian,
// German, told by its small and road words), and a name cut at a word never ends on a small word
// ("de", "les", "of").
std::string ShortName(std::string_view name, size_t width);

// ShortName of each name, such that different names never read the same: a short name another name
// already has gets a number ("Rue Grimaldi 2"). The same name always gets the same short name.
std::vector<std::string> UniqueShortNames(const std::vector<std::string>& names, size_t width);

// A three-letter code for a start location, upper case, not yet in `taken` (which it joins): the
// initials of the words, else the first letter and the following consonants, else letters and digits.
std::string StartCode(std::string_view name, std::set<std::string>& taken);
