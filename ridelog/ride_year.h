#pragma once
#include <optional>
#include <string>

// Ride log files keep two-digit years. They are shown with a fixed pivot: 00-69 are 2000-2069 and
// 70-99 are 1970-1999, so a log begun in the nineties and one of today both read right. The file
// itself keeps its two digits.

// The four-digit year of two digits 0..99.
int FullYear(int yy);

// The year of a ride's date as shown: "070415" gives "2007". A date whose first two characters are
// not digits (a hand-edited line) keeps them after "19", as the year filter always showed them.
std::string YearLabel(const std::string& date);

// The two digits a typed year names, or nothing: "2007", and the earlier form "1907", both name 07;
// a four-digit year the two digits cannot stand for (2085, 1812) names none.
std::optional<std::string> YearDigits(const std::string& year);
