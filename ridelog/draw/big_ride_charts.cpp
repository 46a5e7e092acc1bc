#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "ridelog/draw/chart_parts.h"
#include "ridelog/draw/ride_log_charts.h"

namespace {

const Rgb kBlack = Palette(palette::Black);
const char* const kMonthName[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct Range {
    double xmin, xmax, ymin, ymax;
};

Range DataRange(int n, const ChartScale& cumulative, const ChartScale& weekly) {
    if (n == 2) return {0, 366, 0, static_cast<double>(cumulative.ymax)};
    if (n == 3) return {0, 52, 0, static_cast<double>(weekly.ymax)};
    return {0, 150, 5, 22};
}

// The chart's parts measured in its own units.
struct Measures {
    Range r;
    double cw = 0;          // width of "X"
    double lh = 0;          // one text line, in y units
    double yPerX = 1;       // y units as long on the device as one x unit
    double labelWidth = 0;  // the widest y label
    double right = 0;       // the canvas's right edge
    double bottom = 0;      // the canvas's foot
};

struct Texts {
    const char* title;
    const char* yTitle;
    const char* xTitle;
    const char* legend;
};

Texts TextsOf(int n, UnitSystem units) {
    if (units == UnitSystem::Metric) {
        if (n == 2)
            return {"Total Kilometres vs. Days in Year", "Total Distance   (km)", "Months of Year",
                    " Year, Kilometres"};
        if (n == 3)
            return {"Weekly Kilometres vs. Weeks in Year", "Weekly Distance   (km)", "Weeks of Year",
                    " Year, Average Kilometres"};
        return {"Pace vs. Speed & Hilly-Ratio", "Average Speed  (km/h)", "Hilly-Ratio  (uphill metres/km)",
                " Year"};
    }
    if (n == 2)
        return {"Total Miles vs. Days in Year", "Total Distance   (miles)", "Months of Year", " Year, Miles"};
    if (n == 3)
        return {"Weekly Miles vs. Weeks in Year", "Weekly Distance   (miles)", "Weeks of Year",
                " Year, Average Miles"};
    return {"Pace vs. Speed & Hilly-Ratio", "Average Speed  (mph)", "Hilly-Ratio  (uphill feet/mile)",
            " Year"};
}

double YUnitsPerXUnit(Canvas& c, const ChartFrame& f) {
    c.SetScaleMode(ScaleMode::Pixels);
    const double w = c.ScaleWidth(), h = c.ScaleHeight();
    c.SetScale(f.left, f.top, f.width, f.height);
    if (w <= 0 || h <= 0) return 1;
    return (std::fabs(f.height) / h) / (std::fabs(f.width) / w);
}

// A y label right-aligned half a character left of the frame, its middle on its line.
void YLabel(Canvas& c, const Measures& m, double y, const std::string& text) {
    const std::string t = Trim(text);
    TextAt(c, m.r.xmin - 0.5 * m.cw - c.TextWidth(t), y + m.lh / 2, t, kBlack);
}

// An x label centred under its line, half a line below the frame.
void XLabel(Canvas& c, const Measures& m, double x, const std::string& text) {
    const std::string t = Trim(text);
    TextAt(c, x - c.TextWidth(t) / 2, m.r.ymin - 0.5 * m.lh, t, kBlack);
}

void LabelledGrid(Canvas& c, int n, const Measures& m, const ChartScale& scale, UnitSystem units) {
    const Range& r = m.r;
    c.SetDrawWidth(1);
    if (n == 1) {
        for (const PaceGridLine& g : PaceGridAcross(units)) {
            Dotted(c, g.at, r.ymin, g.at, r.ymax);
            XLabel(c, m, g.at, Digits(g.label));
        }
        for (const PaceGridLine& g : PaceGridUp(units)) {
            Dotted(c, r.xmin, g.at, r.xmax, g.at);
            YLabel(c, m, g.at, Digits(g.label));
        }
        return;
    }
    if (n == 2) {
        for (int k = 0; k < 12; ++k) {
            Dotted(c, kChartMonthStart[k], r.ymin, kChartMonthStart[k], r.ymax);
            XLabel(c, m, kChartMonthStart[k], kMonthName[k]);
        }
    } else {
        for (int w = 0; w <= 50; w += 5) {
            Dotted(c, w, r.ymin, w, r.ymax);
            XLabel(c, m, w, Digits(w));
        }
    }
    for (int y = 0; y <= scale.ymax; y += scale.step) {
        Dotted(c, r.xmin, y, r.xmax, y);
        YLabel(c, m, y, Digits(y));
    }
}

void Frame(Canvas& c, const Range& r, int width) {
    c.SetDrawWidth(width);
    c.SetForeColor(kBlack);
    Outline(c, r.xmin, r.ymin, r.xmax, r.ymax);
    c.SetDrawWidth(1);
}

void Titles(Canvas& c, const Measures& m, const Texts& t, const ChartLook& look, const ChartFrame& f) {
    const Range& r = m.r;
    if (!look.webAddress.empty()) {
        c.SetFont(look.font, look.size * 2 / 3, false);
        const double right = f.left + f.width - m.cw;
        TextAt(c, right - c.TextWidth(look.webAddress), f.top - 0.5 * m.lh, look.webAddress, kBlack);
    }
    c.SetFont(look.font, look.titleSize, look.titleBold);
    TextAt(c, r.xmin, r.ymax + 1.5 * m.lh, t.title, kBlack);
    // Turned to read upwards: the text runs up from its start, its glyphs to the right of it. It stands
    // six characters left of the frame, or further where the y labels are wider.
    c.SetFont(look.axisFont, look.axisSize, look.axisBold, 90);
    const double length = c.TextWidth(t.yTitle) * m.yPerX;
    const double across = std::fabs(c.TextHeight("X")) / m.yPerX;
    const double x = std::min(r.xmin - 6 * m.cw, r.xmin - m.labelWidth - 1.5 * m.cw - across);
    TextAt(c, x, (r.ymin + r.ymax) / 2 - length / 2, t.yTitle, kBlack);
    c.SetFont(look.font, look.size, look.bold);
    TextAt(c, (r.xmin + r.xmax) / 2 - c.TextWidth(t.xTitle) / 2, r.ymin - 2 * m.lh, t.xTitle, kBlack);
}

std::string LegendLine(int n, const YearGroup& g) {
    return n == 1 ? "  " + g.year : n == 2 ? CumulativeLabel(g) : WeeklyLabel(g);
}

void Legend(Canvas& c, const Measures& m, const Texts& t, int n, const std::vector<YearGroup>& groups,
            const ChartScale& scale) {
    // Many years close up to a text line apart, so the legend stays above the canvas's foot.
    const double room =
        (m.r.ymax - m.bottom - m.lh) / static_cast<double>(std::max<size_t>(1, groups.size()));
    const double spacing = std::min(n == 1   ? 1
                                    : n == 2 ? 1.5 * scale.step
                                             : scale.step,
                                    std::max(room, 1.1 * m.lh));
    // The year lines beside the frame, or moved in so that the widest stays on the page.
    double widest = 0;
    for (const YearGroup& g : groups) widest = std::max(widest, c.TextWidth(LegendLine(n, g)));
    const double x = std::min(m.r.xmax + m.cw, m.right - widest - m.cw);
    // The heading beside the frame's top corner where it fits there; a heading too wide for the margin
    // (a printer's Courier) rises above the frame instead of running over its corner.
    const double heading = c.TextWidth(t.legend);
    if (x + heading <= m.right - m.cw)
        TextAt(c, x, m.r.ymax, t.legend, kBlack);
    else
        TextAt(c, std::min(x, m.right - heading - m.cw), m.r.ymax + 1.2 * m.lh, t.legend, kBlack);
    for (size_t g = 0; g < groups.size(); ++g)
        TextAt(c, x, m.r.ymax - static_cast<double>(g + 1) * spacing, LegendLine(n, groups[g]),
               groups[g].colour);
}

void Data(Canvas& c, int n, const std::vector<YearGroup>& groups, const ChartLook& look) {
    if (n == 1) {
        PaceBody(c, groups, 150, look.boundaryWidth, look.units);
        return;
    }
    if (n == 2) {
        c.SetDrawWidth(look.curveWidth);
        CumulativeCurves(c, groups, true);
        c.SetDrawWidth(1);
        return;
    }
    WeeklyBars(c, groups, 2);
}

}  // namespace

ChartFrame BigChartFrame(int n, const ChartScale& cumulative, const ChartScale& weekly) {
    const Range r = DataRange(n, cumulative, weekly);
    const double rx = r.xmax - r.xmin, ry = r.ymax - r.ymin;
    return {r.xmin - 0.2 * rx, r.ymax + 0.2 * ry, 1.4 * rx, -1.4 * ry};
}

void DrawBigChart(Canvas& c, int n, const std::vector<std::string>& lines, const ChartColours& colours,
                  const ChartLook& look) {
    n = std::clamp(n, 1, 3);
    const ChartScale cumulative = CumulativeScale(lines), weekly = WeeklyScale(lines);
    const ChartScale& scale = n == 2 ? cumulative : weekly;
    const ChartFrame f = BigChartFrame(n, cumulative, weekly);
    c.Cls();
    Measures m;
    m.r = DataRange(n, cumulative, weekly);
    m.yPerX = YUnitsPerXUnit(c, f);
    c.SetFont(look.font, look.size, look.bold);
    m.cw = c.TextWidth("X");
    m.lh = std::fabs(c.TextHeight("X"));
    m.right = f.left + f.width;
    m.bottom = f.top + f.height;
    m.labelWidth = c.TextWidth(Digits(n == 1 ? 22 : n == 2 ? cumulative.ymax : weekly.ymax));
    const Texts t = TextsOf(n, look.units);
    Titles(c, m, t, look, f);
    LabelledGrid(c, n, m, scale, look.units);
    const std::vector<YearGroup> groups = GroupsOf(lines, colours);
    Data(c, n, groups, look);
    Frame(c, m.r, n == 3 ? look.weeklyFrameWidth : look.frameWidth);
    Legend(c, m, t, n, groups, scale);
}
