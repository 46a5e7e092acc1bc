#pragma once
#include <string>
#include <vector>

#include "common/units.h"

// The text of the printed ride listing.

// Rides printed on one page of the listing with the page length setting `lineMax`.
int ListingRidesPerPage(int lineMax);

// The heading of every listing page: the title line, a blank line, the two column headings and a
// blank line. The units name the list lines' figures.
std::vector<std::string> ListingHeading(const std::string& logTitle, UnitSystem units = UnitSystem::Imperial);

// A ride's printed line from its list line: date, miles, feet, speed, hilly ratio, pace code and
// description in fixed columns. A ride without miles (hand-edited) gets a blank hilly ratio rather
// than stopping the listing. The hilly ratio is worked out from the line's own figures; in metric (metres
// a km, a fifth of the feet a mile) it keeps one decimal.
std::string ListingPrintLine(const std::string& listLine, UnitSystem units = UnitSystem::Imperial);

// The printed lines of a ride: its line as above, and where the description is longer than `width`
// characters allow, the rest in further lines under the description's column, broken between words.
std::vector<std::string> ListingPrintLines(const std::string& listLine, int width,
                                           UnitSystem units = UnitSystem::Imperial);
