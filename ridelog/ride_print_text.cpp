#include "ridelog/ride_print_text.h"

#include "common/ffix.h"
#include "common/numtext.h"

int ListingRidesPerPage(int lineMax) {
    return lineMax > 5 ? lineMax - 4 : 1;
}

std::vector<std::string> ListingHeading(const std::string& logTitle) {
    return {"    Listing of Rides for " + logTitle, "",
            "      Date   Distance Climbing Speed  Hilly                   ",
            "    (yymmdd) (miles)   (feet)  (mph)  Ratio  Pace  Description", ""};
}

std::string ListingPrintLine(const std::string& line) {
    const double miles = Val(Columns(line, 10, 14));
    const double feet = Val(Columns(line, 16, 21));
    const double speed = Val(Columns(line, 23, 26));
    const std::string ratio = miles > 0 ? Ffix(feet / miles, "F7.0") : std::string(7, ' ');
    const std::string desc = line.size() > 31 ? line.substr(31) : std::string();
    return "     " + Columns(line, 1, 6) + Ffix(miles, "F8.1") + Ffix(feet, "F10.0") + Ffix(speed, "F7.1") +
           ratio + "   " + Columns(line, 28, 30) + "  " + desc;
}
