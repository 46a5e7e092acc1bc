/*
 * Builds the printed ride listing from list lines: rides per page, the heading block, each ride's
 * fixed-column line with a hilly ratio from the line's own figures, and long descriptions wrapped
 * under their column.
 */
#include "ridelog/ride_print_text.h"

#include "common/ffix.h"
#include "common/numtext.h"

int ListingRidesPerPage(int lineMax) {
    // Example: a page length of 60 gives 56 rides; 5 or less still gives one.
    return lineMax > 5 ? lineMax - 4 : 1;
}

std::vector<std::string> ListingHeading(const std::string& logTitle, UnitSystem units) {
    // Each unit ends at its column's right edge.
    const std::string unitsLine = units == UnitSystem::Metric
                                      ? "    (yymmdd)    (km) (metres) (km/h)  Ratio  Pace  Description"
                                      : "    (yymmdd) (miles)   (feet)  (mph)  Ratio  Pace  Description";
    return {"    Listing of Rides for " + logTitle, "",
            "      Date   Distance Climbing Speed  Hilly                   ", unitsLine, ""};
}

std::string ListingPrintLine(const std::string& line, UnitSystem units) {
    const double miles = Val(Columns(line, 10, 14));
    const double feet = Val(Columns(line, 16, 21));
    const double speed = Val(Columns(line, 23, 26));
    const std::string ratio =
        miles > 0 ? Ffix(feet / miles, units == UnitSystem::Metric ? "F7.1" : "F7.0") : std::string(7, ' ');
    // The description is everything from column 32 of the list line, where Ride_Line puts it.
    const std::string desc = line.size() > 31 ? line.substr(31) : std::string();
    return "     " + Columns(line, 1, 6) + Ffix(miles, "F8.1") + Ffix(feet, "F10.0") + Ffix(speed, "F7.1") +
           ratio + "   " + Columns(line, 28, 30) + "  " + desc;
}

std::vector<std::string> ListingPrintLines(const std::string& listLine, int width, UnitSystem units) {
    const std::string desc = listLine.size() > 31 ? listLine.substr(31) : std::string();
    const std::string whole = ListingPrintLine(listLine, units);
    // The description's column is measured from the built line, so it follows the field widths
    // actually produced.
    const size_t column = whole.size() - desc.size();
    // Too narrow a page for a column of its own: the line as it is.
    if (width < 0 || column + 10 > static_cast<size_t>(width)) return {whole};
    const size_t room = static_cast<size_t>(width) - column;
    std::vector<std::string> out;
    std::string rest = desc;
    do {
        size_t cut = rest.size();
        if (cut > room) {
            // rfind from room finds the last blank the piece can end on; a blank at 0 would give
            // an empty piece and no progress, so the cut falls at room instead.
            const size_t space = rest.rfind(' ', room);
            cut = space != std::string::npos && space > 0 ? space : room;
        }
        out.push_back((out.empty() ? whole.substr(0, column) : std::string(column, ' ')) +
                      rest.substr(0, cut));
        // One blank at the cut is dropped so the next line starts on a word; the do-while gives an
        // empty description one line.
        rest = rest.substr(std::min(rest.size(), cut + (cut < rest.size() && rest[cut] == ' ' ? 1 : 0)));
    } while (!rest.empty());
    return out;
}
