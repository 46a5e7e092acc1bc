#include "ridelog/draw/ride_log_charts.h"

#include <algorithm>
#include <cmath>

#include "ridelog/draw/chart_parts.h"

namespace {

// The year labels at the left edge, `spacing` apart from the top down, or a text line apart where the
// characters are taller than that (large characters in a short chart would print them over each other).
// Years the chart's height cannot hold go on in a further column beside the widest label, so none runs
// off the chart's foot.
template <typename Label>
void YearLabels(Canvas& c, const std::vector<YearGroup>& groups, double top, double spacing, Label label) {
    const double lh = std::fabs(c.TextHeight("X"));
    const double step = std::max(spacing, 1.1 * lh);
    const size_t rows = static_cast<size_t>(std::max(1.0, std::floor((top - lh) / step)));
    double x = 0, columnWidth = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        const size_t row = g % rows;
        if (g > 0 && row == 0) {
            x += columnWidth + c.TextWidth("X");
            columnWidth = 0;
        }
        const std::string text = label(groups[g]);
        columnWidth = std::max(columnWidth, c.TextWidth(text));
        TextAt(c, x, top - static_cast<double>(row + 1) * step, text, groups[g].colour);
    }
}

}  // namespace

void DrawPaceChart(Canvas& c, const std::vector<std::string>& lines, const ChartColours& colours,
                   UnitSystem units) {
    c.Cls();
    c.SetScale(0, 22, 140, -17);
    PaceBody(c, GroupsOf(lines, colours), 140, 1, units);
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
    YearLabels(c, groups, s.ymax, 1.5 * s.step, CumulativeLabel);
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
    YearLabels(c, groups, s.ymax, 0.5 * s.step, WeeklyLabel);
    return s;
}

void MarkSavedRide(Canvas& c, const ChartRide& ride, Rgb colour, UnitSystem units) {
    c.SetScale(0, 22, 140, -17);
    c.SetDrawWidth(1);
    // Saved at any speed; only a ride without miles has no place.
    if (ride.miles <= 0) return;
    const double x = ToStored(units, Measure::HillyRatio, static_cast<double>(ride.feet) / ride.miles);
    const double speed = ToStored(units, Measure::Speed, static_cast<double>(ride.speed));
    Cross(c, x, speed + (ride.bike == "M" ? 2 : 0), kPaceCross, colour);
}
