#include "ridelog/draw/ride_log_charts.h"

#include "ridelog/draw/chart_parts.h"

void DrawPaceChart(Canvas& c, const std::vector<std::string>& lines, const ChartColours& colours) {
    c.Cls();
    c.SetScale(0, 22, 140, -17);
    PaceBody(c, GroupsOf(lines, colours), 140, 1);
}

ChartScale DrawCumulativeChart(Canvas& c, const std::vector<std::string>& lines,
                               const ChartColours& colours) {
    const ChartScale s = CumulativeScale(lines);
    c.Cls();
    if (lines.empty()) return s;
    c.SetScale(0, s.ymax, 366, -s.ymax);
    c.SetDrawWidth(1);
    CumulativeGrid(c, s);
    const std::vector<YearGroup> groups = GroupsOf(lines, colours);
    CumulativeCurves(c, groups, false);
    for (size_t g = 0; g < groups.size(); ++g)
        PrintAtPoint(c, 0, s.ymax - static_cast<double>(g + 1) * 1.5 * s.step, CumulativeLabel(groups[g]),
                     groups[g].colour);
    return s;
}

ChartScale DrawWeeklyChart(Canvas& c, const std::vector<std::string>& lines, const ChartColours& colours) {
    const ChartScale s = WeeklyScale(lines);
    c.Cls();
    if (lines.empty()) return s;
    c.SetScale(0, s.ymax, 52, -s.ymax);
    c.SetDrawWidth(1);
    WeeklyGrid(c, s);
    const std::vector<YearGroup> groups = GroupsOf(lines, colours);
    WeeklyBars(c, groups, 1);
    for (size_t g = 0; g < groups.size(); ++g)
        PrintAtPoint(c, 0, s.ymax - static_cast<double>(g + 1) * 0.5 * s.step, WeeklyLabel(groups[g]),
                     groups[g].colour);
    return s;
}

void MarkSavedRide(Canvas& c, const ChartRide& ride, Rgb colour) {
    c.SetScale(0, 22, 140, -17);
    c.SetDrawWidth(1);
    // Saved at any speed; only a ride without miles has no place.
    if (ride.miles <= 0) return;
    const double x = static_cast<double>(ride.feet) / static_cast<double>(ride.miles);
    MarkCross(c, x, static_cast<double>(ride.speed) + (ride.bike == "M" ? 2 : 0), colour);
}
