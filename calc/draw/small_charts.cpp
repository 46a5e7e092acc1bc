#include "calc/draw/small_charts.h"

#include <cmath>

#include "common/numtext.h"

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr int kMarkColour = palette::LightRed;

// The speeds with grid lines and those labelled, in mph, and in km/h for metric.
const std::vector<int> kSpeedLines = {4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40};
const std::vector<int> kSpeedLabels = {4, 6, 8, 10, 20, 30};
const std::vector<int> kKmhLines = {6, 7, 8, 9, 10, 15, 20, 30, 40, 50, 60};
const std::vector<int> kKmhLabels = {6, 8, 10, 20, 30, 50};

void SpeedGrid(Canvas& c, const ChartRange& r, UnitSystem units) {
    c.SetDrawStyle(DrawStyle::Dot);
    for (const SpeedMark& m : SpeedMarks(units, kSpeedLines, kKmhLines)) c.Line(m.x, r.ymin, m.x, r.ymax);
    c.SetDrawStyle(DrawStyle::Solid);
    const double ch = c.TextHeight("X");
    for (const SpeedMark& m : SpeedMarks(units, kSpeedLabels, kKmhLabels)) {
        const std::string label = Digits(m.label);
        TextAt(c, m.x - c.TextWidth(label) / 2, r.ymin + ch, label);
    }
}

void LevelGrid(Canvas& c, const ChartRange& r, std::initializer_list<int> levels) {
    c.SetDrawStyle(DrawStyle::Dot);
    for (int y : levels) c.Line(r.xmin, y, r.xmax, y);
    c.SetDrawStyle(DrawStyle::Solid);
    const double ch = c.TextHeight("X");
    // Each label sits on its line: centred on it, the dotted line ran through the digits and a minus
    // sign read as part of the line.
    for (int y : levels) TextAt(c, r.xmin, y + ch, Digits(y));
}

// The previous marker in black, the current one in light red; remembered.
void MoveMarker(Canvas& c, ChartMark& mark, bool valid, double x, double y) {
    if (valid && mark.shown) Cross(c, mark.x, mark.y, TextCross(c), kBlack);
    Cross(c, x, y, TextCross(c), Palette(kMarkColour));
    mark = {true, x, y};
}

void Begin(Canvas& c, const ChartFont& font, const ChartRange& r) {
    UseFont(c, font);
    SetChartScale(c, r, 0);
    c.SetForeColor(kBlack);
    c.SetDrawWidth(1);
    c.SetDrawStyle(DrawStyle::Solid);
}

}  // namespace

void DrawSpeedGradeChart(Canvas& c, CalcState& st, const ChartFont& font, UnitSystem units) {
    const ChartRange r = SpeedGradeRange();
    Begin(c, font, r);
    if (!st.Chart1_Valid) {
        c.Cls();
        TextAt(c, r.xmin, r.ymax, kSpeedGradeTitle);
        LevelGrid(c, r, {-10, -5, 0, 5, 10});
        SpeedGrid(c, r, units);
        for (const ChartPower& p : ChartPowers(units)) ChartPolyline(c, PowerCurve(st.v, p.power));
    }
    MoveMarker(c, st.Chart1_Mark, st.Chart1_Valid, ChartX(st.v[kQSpeed]), st.v[kQGrade]);
    st.Chart1_Valid = true;
}

void DrawSpeedCadenceChart(Canvas& c, CalcState& st, const ChartFont& font, UnitSystem units) {
    const ChartRange r = SpeedCadenceRange();
    Begin(c, font, r);
    if (!st.gears.storedBike) {
        // Cleared, so that no gears of a bike no longer in use stay behind, and asked once.
        c.Cls();
        TextAt(c, r.xmin, r.ymax, kSpeedCadenceTitle);
        TextAt(c, r.xmin, r.ymax - c.TextHeight("X"), "Need Bike Selection.");
        st.Chart2_Valid = false;
        st.Chart2_Mark.shown = false;
        return;
    }
    if (!st.Chart2_Valid) {
        c.Cls();
        TextAt(c, r.xmin, r.ymax, kSpeedCadenceTitle);
        LevelGrid(c, r, {40, 60, 80, 100});
        SpeedGrid(c, r, units);
        const Rgb colours[] = {Palette(palette::Blue), kBlack, Palette(palette::Magenta)};
        for (const GearLine& g : GearLines(st.gears, Val(st.diameterText), 2)) {
            c.SetForeColor(colours[static_cast<size_t>(std::min(g.chainring, 3) - 1)]);
            for (const ChartLine& piece : g.pieces) ChartPolyline(c, piece);
        }
        c.SetForeColor(kBlack);
    }
    if (st.v[kQSpeed] < 1) st.v[kQSpeed] = 1;
    if (st.v[kQCadence] < 1) st.v[kQCadence] = 1;
    MoveMarker(c, st.Chart2_Mark, st.Chart2_Valid, ChartX(st.v[kQSpeed]), st.v[kQCadence]);
    st.Chart2_Valid = true;
}
