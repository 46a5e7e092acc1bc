#pragma once
#include <string>
#include <vector>

// The text of the printed ride listing.

// Rides printed on one page of the listing with the page length setting `lineMax`.
int ListingRidesPerPage(int lineMax);

// The heading of every listing page: the title line, a blank line, the two column headings and a
// blank line.
std::vector<std::string> ListingHeading(const std::string& logTitle);

// A ride's printed line from its list line: date, miles, feet, speed, hilly ratio, pace code and
// description in fixed columns. A ride without miles (hand-edited) gets a blank hilly ratio rather
// than stopping the listing.
std::string ListingPrintLine(const std::string& listLine);

// The printed lines of a ride: its line as above, and where the description is longer than `width`
// characters allow, the rest in further lines under the description's column, broken between words.
std::vector<std::string> ListingPrintLines(const std::string& listLine, int width);
