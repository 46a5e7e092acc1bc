/*
 * Reads the ride log's list lines back by fixed columns and derives what the three charts draw:
 * day and week of the year, a colour for each run of one year, axis scales from the largest yearly
 * and weekly totals, and each ride's pace point with the pace grid. No state is kept; every
 * function reparses the lines it is given through ChartRideOf.
 */
#include "ridelog/ride_charts.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "common/numtext.h"
#include "common/units.h"

namespace {

// Days before each month's first day in a 365-day year; DayOfYear adds the leap day itself.
const int kMonthStart[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int kLastColour = 18;

}  // namespace

ChartRide ChartRideOf(const std::string& line) {
    ChartRide r;
    r.year = static_cast<int>(CInt(Val(Columns(line, 1, 2))));
    r.month = static_cast<int>(CInt(Val(Columns(line, 3, 4))));
    r.day = static_cast<int>(CInt(Val(Columns(line, 5, 6))));
    r.bike = Columns(line, 8, 8);
    r.miles = static_cast<float>(Val(Columns(line, 10, 14)));
    r.feet = static_cast<float>(Val(Columns(line, 16, 21)));
    r.speed = static_cast<float>(Val(Columns(line, 23, 26)));
    return r;
}

bool HasChartYear(const std::string& line) {
    return line.size() >= 2 && std::isdigit(static_cast<unsigned char>(line[0])) &&
           std::isdigit(static_cast<unsigned char>(line[1]));
}

int DayOfYear(const ChartRide& r) {
    const int month = std::clamp(r.month, 1, 12);
    // Example: 1 March of year 08 is 59 + 1 + 1 = day 61; of year 07 it is day 60.
    return kMonthStart[month - 1] + std::clamp(r.day, 1, 31) + (month > 2 && r.year % 4 == 0 ? 1 : 0);
}

int WeekOfYear(int day) {
    // The year's last one or two days would make a week 53 outside the charts' 52 weeks: they join 52.
    return std::clamp(day / 7 + 1, 1, 52);
}

std::vector<int> YearColours(const std::vector<std::string>& lines) {
    std::vector<int> out;
    if (lines.empty()) return out;
    const int lastYear = ChartRideOf(lines.back()).year;
    int colour = 0, previous = -1;
    for (const std::string& line : lines) {
        const int year = ChartRideOf(line).year;
        // After colour 18, 18 % 18 + 1 wraps to 1. Only a change of year starts a group, so a year
        // returning after another takes a fresh colour.
        if (year != previous) colour = colour % kLastColour + 1;
        previous = year;
        // Example: years 05, 05, 06, 07, with 07 last, give 1, 1, 2, 0.
        out.push_back(year == lastYear ? 0 : colour);
    }
    return out;
}

ChartScale CumulativeScale(const std::vector<std::string>& lines) {
    std::map<int, double> yearly;
    for (const std::string& line : lines) {
        const ChartRide r = ChartRideOf(line);
        yearly[r.year] += static_cast<double>(r.miles);
    }
    double most = 0;
    for (const auto& [year, miles] : yearly) most = std::max(most, miles);
    if (most > 4000) return {10000, 500};
    if (most > 2000) return {4000, 200};
    return {2000, 100};
}

ChartScale WeeklyScale(const std::vector<std::string>& lines) {
    std::map<std::pair<int, int>, double> weekly;
    for (const std::string& line : lines) {
        const ChartRide r = ChartRideOf(line);
        weekly[{r.year, WeekOfYear(DayOfYear(r))}] += static_cast<double>(r.miles);
    }
    double most = 0;
    for (const auto& [week, miles] : weekly) most = std::max(most, miles);
    if (most > 300) return {600, 50};
    if (most > 200) return {300, 25};
    return {240, 20};
}

bool PacePoint(const ChartRide& r, double& x, double& y, UnitSystem units) {
    const double speed = ToStored(units, Measure::Speed, static_cast<double>(r.speed));
    // The 5 mph floor is tested on the stored speed, so metric lines meet the same threshold;
    // miles of zero or less are refused before the division.
    if (speed < 5 || r.miles <= 0) return false;
    x = ToStored(units, Measure::HillyRatio, static_cast<double>(r.feet) / static_cast<double>(r.miles));
    y = speed + (r.bike == "M" ? 2 : 0);
    return true;
}

namespace {

// Lines every `step` of the shown unit whose stored value lies within lo..hi.
std::vector<PaceGridLine> paceGrid(UnitSystem units, Measure measure, int step, double lo, double hi) {
    std::vector<PaceGridLine> out;
    // Counts up in whole shown units from 0, keeping those that land within lo..hi; the loop stops
    // at the first value past hi, so ToStored must grow with v. The 1e-9 slack keeps an end line
    // that conversion rounding would push just outside.
    for (int v = 0;; v += step) {
        const double at = ToStored(units, measure, v);
        if (at > hi + 1e-9) break;
        if (at >= lo - 1e-9) out.push_back({at, v});
    }
    return out;
}

}  // namespace

std::vector<PaceGridLine> PaceGridAcross(UnitSystem units) {
    // The chart runs to 150 feet a mile, some 28 metres a km.
    return paceGrid(units, Measure::HillyRatio, units == UnitSystem::Metric ? 2 : 10, 0, 150);
}

std::vector<PaceGridLine> PaceGridUp(UnitSystem units) {
    // From 5 to 22 mph, some 8 to 35 km/h.
    return paceGrid(units, Measure::Speed, units == UnitSystem::Metric ? 2 : 1, 5, 22);
}

int NearestPaceLine(const std::vector<std::string>& lines, double x, double y, UnitSystem units) {
    if (lines.empty()) return -1;
    int best = 0;
    double bestDistance = 1e7;
    for (size_t i = 0; i < lines.size(); ++i) {
        double px = 0, py = 0;
        // Unplaceable lines are skipped while best stays 0, hence the first line when none can be
        // placed; squared distance orders lines as distance does, and the strict < keeps the
        // earliest of equally near ones.
        if (!PacePoint(ChartRideOf(lines[i]), px, py, units)) continue;
        const double d = (px - x) * (px - x) + (py - y) * (py - y);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}
