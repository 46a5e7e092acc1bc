#include "ridelog/ride_year.h"

#include <cctype>

namespace {

constexpr int kPivot = 70;  // two digits from here on are the 1900s

bool AllDigits(const std::string& s) {
    for (const char ch : s)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    return !s.empty();
}

}  // namespace

int FullYear(int yy) {
    return yy < kPivot ? 2000 + yy : 1900 + yy;
}

std::string YearLabel(const std::string& date) {
    const std::string yy = date.substr(0, 2);
    if (yy.size() != 2 || !AllDigits(yy)) return "19" + yy;
    return std::to_string(FullYear(std::stoi(yy)));
}

std::optional<std::string> YearDigits(const std::string& year) {
    if (year.size() != 4 || !AllDigits(year)) return std::nullopt;
    const std::string yy = year.substr(2);
    // "19yy" is how the year filter named every year before the pivot.
    if (year.compare(0, 2, "19") == 0 || std::to_string(FullYear(std::stoi(yy))) == year) return yy;
    return std::nullopt;
}
