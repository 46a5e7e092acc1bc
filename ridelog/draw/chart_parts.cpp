/*
 * Shared drawing for the small and the large ride log charts, all in the caller's user scale.
 * GroupsOf turns list lines into YearGroups, and PaceBody, CumulativeCurves, WeeklyBars and the
 * two label functions draw or describe those groups. The pace chart uses x 0..right and y 5..22,
 * the cumulative chart x days 0..366, and the weekly chart x weeks 0..52.
 */
#include "ridelog/draw/chart_parts.h"

#include <algorithm>

#include "common/ffix.h"
#include "ridelog/ride_year.h"

namespace {

// One name per pace class: seven names for the six boundaries PaceBody draws between them.
const char* const kClassName[] = {"SL", "L", "LM", "M", "MB", "B", "S"};

}  // namespace

std::vector<YearGroup> GroupsOf(const std::vector<std::string>& all, const ChartColours& colours) {
    std::vector<std::string> lines;
    for (const std::string& line : all)
        if (HasChartYear(line)) lines.push_back(line);
    std::vector<YearGroup> groups;
    const std::vector<int> colour = YearColours(lines);
    int previous = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const ChartRide r = ChartRideOf(lines[i]);
        // Only consecutive lines of one year share a group; a year that comes back later in the
        // list starts a new group. The group's colour is that of its first line.
        if (groups.empty() || r.year != previous) {
            groups.push_back({YearLabel(lines[i]), colours[static_cast<size_t>(colour[i])], 0, 1, {}});
            previous = r.year;
        }
        YearGroup& g = groups.back();
        g.miles += static_cast<double>(r.miles);
        // Overwritten by each ride, so this ends as the week of the group's last line in list
        // order.
        g.lastWeek = WeekOfYear(DayOfYear(r));
        g.rides.push_back(r);
    }
    return groups;
}

void Dotted(Canvas& c, double x1, double y1, double x2, double y2) {
    StyledLine(c, x1, y1, x2, y2, DrawStyle::Dot, kChartGrid);
}

void PaceBody(Canvas& c, const std::vector<YearGroup>& groups, double right, int boundaryWidth,
              UnitSystem units) {
    c.SetDrawWidth(1);
    // Inside lines only: the small chart's edges are its box's, the large one's its frame.
    constexpr double kNear = 1e-9;
    // Lines at or beyond the chart's edges are skipped; kNear lets an edge value land a hair off
    // without being drawn.
    for (const PaceGridLine& g : PaceGridAcross(units))
        if (g.at > kNear && g.at < 140 - kNear) Dotted(c, g.at, 5, g.at, 22);
    for (const PaceGridLine& g : PaceGridUp(units))
        if (g.at > 5 + kNear && g.at < 22 - kNear) Dotted(c, 0, g.at, right, g.at);
    c.SetDrawWidth(boundaryWidth);
    for (int i = 1; i <= 6; ++i) {
        // Boundary i runs flat at 2i+8 to x 20, falls to 2i+4 at x 100, then to the end. For i=1
        // that is 10, then 6, then 5 at 150 (large) or 5.2 at 140 (small).
        const double end = right > 140 ? 2 * i + 3 : 2 * i + 3.2;
        c.Line(0, 2 * i + 8, 20, 2 * i + 8, kChartBoundary);
        c.Line(20, 2 * i + 8, 100, 2 * i + 4, kChartBoundary);
        c.Line(100, 2 * i + 4, right, end, kChartBoundary);
    }
    c.SetDrawWidth(1);
    // Name i sits at 2i+7.3, just under boundary i: name 1 at 9.3 under the line at 10, and name 7
    // at 21.3 above the top boundary at 20.
    for (int i = 1; i <= 7; ++i) TextAt(c, 5, 2 * i + 7.3, kClassName[i - 1], kChartBoundary);
    for (const YearGroup& g : groups)
        for (const ChartRide& r : g.rides) {
            double x = 0, y = 0;
            // Rides for which PacePoint fails get no cross.
            if (PacePoint(r, x, y, units)) Cross(c, x, y, kPaceCross, g.colour);
        }
}

std::string CumulativeLabel(const YearGroup& g) {
    return g.year + "," + Ffix(g.miles, "F7.1");
}

std::string WeeklyLabel(const YearGroup& g) {
    // The max guards a zero week. For example, 120 miles with lastWeek 8 gives "…,  15.00"-style
    // text of 15 miles a week.
    return g.year + "," + Ffix(g.miles / std::max(1, g.lastWeek), "F7.2");
}

void CumulativeGrid(Canvas& c, const ChartScale& s) {
    // Month 0 is skipped because its line would be the left edge; y lines stop short of ymax for
    // the same reason.
    for (int m = 1; m < 12; ++m) Dotted(c, kChartMonthStart[m], 0, kChartMonthStart[m], s.ymax);
    for (int y = s.step; y < s.ymax; y += s.step) Dotted(c, 0, y, 366, y);
}

void CumulativeCurves(Canvas& c, const std::vector<YearGroup>& groups, bool fromFirstRide) {
    for (const YearGroup& g : groups) {
        c.SetForeColor(g.colour);
        double total = 0;
        // Every curve starts its pen at the origin. With fromFirstRide the first ride only moves
        // the pen, so the curve begins at that ride instead of rising from day 0.
        c.SetCurrent(0, 0);
        for (size_t k = 0; k < g.rides.size(); ++k) {
            total += static_cast<double>(g.rides[k].miles);
            const double day = DayOfYear(g.rides[k]);
            if (k == 0 && fromFirstRide)
                c.SetCurrent(day, total);
            else
                c.LineTo(day, total);
        }
    }
}

void WeeklyGrid(Canvas& c, const ChartScale& s) {
    for (int w = 5; w <= 50; w += 5) Dotted(c, w, 0, w, s.ymax);
    for (int y = s.step; y < s.ymax; y += s.step) Dotted(c, 0, y, 52, y);
}

void WeeklyBars(Canvas& c, const std::vector<YearGroup>& groups, int spare) {
    const double slots = static_cast<double>(groups.size()) + spare;
    for (size_t gi = 0; gi < groups.size(); ++gi) {
        const YearGroup& g = groups[gi];
        const double gn = static_cast<double>(gi + 1);
        double miles = 0;
        for (size_t k = 0; k < g.rides.size(); ++k) {
            const int week = WeekOfYear(DayOfYear(g.rides[k]));
            miles += static_cast<double>(g.rides[k].miles);
            // Miles of consecutive rides in one week add up, and a bar is drawn at the last of
            // them.
            const bool last = k + 1 == g.rides.size() || WeekOfYear(DayOfYear(g.rides[k + 1])) != week;
            if (!last) continue;
            // Group gn fills slot gn of slots inside week w's span [w-1, w]. With 2 groups and
            // spare 1, slots is 3, so group 2 in week 5 spans 4.33 to 4.67.
            c.Box(week + (gn - 1) / slots - 1, 0, week + gn / slots - 1, miles, g.colour, true);
            miles = 0;
        }
    }
}
