#include "calc/draw/big_charts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/ffix.h"
#include "common/numtext.h"
#include "sheets/draw/hard_page.h"

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr double kMargin = 0.2;

// Speeds of the x grid: dotted lines, solid lines and labels; mph, and km/h for metric.
const std::vector<int> kDottedSpeeds = {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                        15, 16, 17, 18, 19, 20, 25, 30, 35, 40, 45};
const std::vector<int> kSolidSpeeds = {5, 10, 15, 20, 30, 40};
const std::vector<int> kLabelledSpeeds = {3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50};
const std::vector<int> kDottedKmh = {5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 25, 30, 35, 40, 45, 50, 60, 70};
const std::vector<int> kSolidKmh = {10, 20, 30, 40, 60};
const std::vector<int> kLabelledKmh = {5, 6, 8, 10, 15, 20, 30, 40, 60, 80};

struct Frame {
    ChartRange r;
    double cw = 0, ch = 0;  // "X" in the label font, chart units
    double yPerX = 1;       // chart y units per x unit of the same length on the device
};

// A grid label: the whole number, without the point a fixed-point field would write after it.
std::string WholeLabel(int value) {
    return Digits(value);
}

bool Contains(const std::vector<int>& values, int v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

void GridLine(Canvas& c, const BigChartStyle& s, bool solid, double x1, double y1, double x2, double y2) {
    c.SetDrawWidth(s.gridWidth);
    StyledLine(c, x1, y1, x2, y2, solid ? DrawStyle::Solid : DrawStyle::Dot);
}

void SpeedGrid(Canvas& c, const BigChartStyle& s, const Frame& f) {
    const std::vector<int>& solids = s.units == UnitSystem::Metric ? kSolidKmh : kSolidSpeeds;
    for (const SpeedMark& m : SpeedMarks(s.units, kDottedSpeeds, kDottedKmh))
        GridLine(c, s, Contains(solids, m.label), m.x, f.r.ymin, m.x, f.r.ymax);
    for (const SpeedMark& m : SpeedMarks(s.units, kLabelledSpeeds, kLabelledKmh)) {
        const std::string label = WholeLabel(m.label);
        TextAt(c, m.x - c.TextWidth(label) / 2, f.r.ymin - f.ch / 2, label);
    }
    const std::string title = std::string("Speed  (") + UnitWord(s.units, Measure::Speed) + ")";
    TextAt(c, (f.r.xmin + f.r.xmax - c.TextWidth(title)) / 2, f.r.ymin - 2 * f.ch, title);
}

// Where a label stands: across from left to right, down from its top one text line.
struct LabelBox {
    double left, right, top;
};

// Dotted lines every `dotted`, solid and labelled every `solid`. The labels' places, which the tooth
// labels keep clear of.
std::vector<LabelBox> LevelGrid(Canvas& c, const BigChartStyle& s, const Frame& f, int dotted, int solid) {
    std::vector<LabelBox> labels;
    const int low = static_cast<int>(f.r.ymin), high = static_cast<int>(f.r.ymax);
    for (int y = low; y <= high; y += dotted) {
        const bool isSolid = (y - low) % solid == 0;
        GridLine(c, s, isSolid, f.r.xmin, y, f.r.xmax, y);
        if (!isSolid) continue;
        const std::string label = WholeLabel(y);
        const double left = f.r.xmin - c.TextWidth(label + " ");
        TextAt(c, left, y + f.ch / 2, label);
        labels.push_back({left, left + c.TextWidth(label), y + f.ch / 2});
    }
    return labels;
}

void Titles(Canvas& c, const BigChartStyle& s, const Frame& f, const std::string& title,
            const std::string& yTitle) {
    UseFont(c, s.title);
    TextAt(c, f.r.xmin, f.r.ymax + 1.5 * c.TextHeight("X"), title);
    UseFont(c, s.axisTitle);
    const double length = c.TextWidth(yTitle) * f.yPerX;
    ChartFont turned = s.axisTitle;
    turned.angle = 90;
    UseFont(c, turned);
    TextAt(c, f.r.xmin - 6 * f.cw, (f.r.ymin + f.r.ymax - length) / 2, yTitle);
    UseFont(c, s.labels);
}

void FrameLines(Canvas& c, const BigChartStyle& s, const ChartRange& r) {
    c.SetDrawWidth(s.frameWidth);
    c.SetDrawStyle(DrawStyle::Solid);
    Outline(c, r.xmin, r.ymin, r.xmax, r.ymax);
}

void WebAddress(Canvas& c, const BigChartStyle& s) {
    if (s.webAddress.empty()) return;
    UseFont(c, s.web);
    const double right = c.ScaleLeft() + c.ScaleWidth();
    TextAt(c, right - c.TextWidth(s.webAddress) - c.TextWidth("X"), c.ScaleTop() - c.TextHeight("X") / 2,
           s.webAddress);
    UseFont(c, s.labels);
}

// Whether the segment a-b passes through the box.
bool SegmentCrosses(ChartPoint a, ChartPoint b, double left, double right, double bottom, double top) {
    return ClipSegment(a, b, ClipBox{left, bottom, right, top});
}

bool AnyCrosses(const std::vector<ChartLine>& lines, const LabelBox& box, double ch) {
    for (const ChartLine& line : lines)
        for (size_t i = 1; i < line.size(); ++i)
            if (SegmentCrosses(line[i - 1], line[i], box.left, box.right, box.top - ch, box.top)) return true;
    return false;
}

// Each power's label stands beside its curve's point at its grade, where no other curve runs through
// it (a wide printer font reached the next curve): half a character right of the curve above the
// point, else below it, else left of the curve above or below; where every place is crossed, right and
// above.
void Curves(Canvas& c, const BigChartStyle& s, const Frame& f, const CalcValues& v) {
    c.SetDrawWidth(s.curveWidth);
    const std::array<ChartPower, 6> powers = ChartPowers(s.units);
    std::vector<std::vector<ChartLine>> curves;
    for (const ChartPower& p : powers) curves.push_back(ClipToRange(PowerCurve(v, p.power), f.r));
    for (const std::vector<ChartLine>& curve : curves)
        for (const ChartLine& piece : curve) ChartPolyline(c, piece);
    for (size_t i = 0; i < powers.size(); ++i) {
        const double power = powers[i].power;
        const int grade = 5 + static_cast<int>(i);
        std::string label = Digits(powers[i].label);
        if (i + 1 == powers.size())
            label += s.units == UnitSystem::Metric ? " Power  (watts)" : " Power  (lb/miles/hour)";
        const double at = std::max(f.r.xmin, ChartX(CurveSpeed(v, grade, power)));
        std::vector<ChartLine> others;
        for (size_t k = 0; k < curves.size(); ++k)
            if (k != i) others.insert(others.end(), curves[k].begin(), curves[k].end());
        const double width = c.TextWidth(label);
        const double right = at + f.cw / 2, left = at - f.cw / 2 - width;
        const LabelBox places[] = {{right, right + width, grade + f.ch},
                                   {right, right + width, static_cast<double>(grade)},
                                   {left, left + width, grade + f.ch},
                                   {left, left + width, static_cast<double>(grade)}};
        LabelBox place = places[0];
        for (const LabelBox& p : places)
            if (p.left >= f.r.xmin && !AnyCrosses(others, p, f.ch)) {
                place = p;
                break;
            }
        TextAt(c, place.left, place.top, label);
    }
}

// Tooth labels stand beside the point where their gear enters the band: level to its left or right,
// else just below it, to the right or centred, else a line lower or higher on the left; the first place
// that covers neither a label nor a gear line, else the first that covers no label. Gears of nearly the
// same size enter close together, and a label pushed further off would sit beside another gear's line;
// only when every place holds a label does it move down a line at a time.
class ToothLabels {
  public:
    // `taken`: the grid labels, which no tooth label may cover.
    ToothLabels(Canvas& c, double ch, const std::vector<ChartLine>& lines, const std::vector<LabelBox>& taken)
        : c_(c), ch_(ch), lines_(lines) {
        placed_ = taken;
    }
    void Print(const GearLine& g, ChartPoint at, bool chainringFirst) {
        std::string label = Digits(g.rear);
        if (chainringFirst) label = Digits(g.front) + " X " + label;
        const double width = c_.TextWidth(label);
        const double space = c_.TextWidth(" ");
        const double left = at.x - width - space, right = at.x + space;
        const Placed places[] = {
            {left, left + width, at.y + ch_ / 2},   {right, right + width, at.y + ch_ / 2},
            {right, right + width, at.y - ch_ / 2}, {at.x - width / 2, at.x + width / 2, at.y - ch_ / 2},
            {left, left + width, at.y - ch_ / 2},   {left, left + width, at.y + 1.5 * ch_}};
        const Placed* chosen = nullptr;
        for (const Placed& p : places)
            if (!chosen && !CoversLabel(p) && !CrossesLine(p)) chosen = &p;
        for (const Placed& p : places)
            if (!chosen && !CoversLabel(p)) chosen = &p;
        Placed place = chosen ? *chosen : places[0];
        for (int tries = 0; !chosen && tries < 4 && CoversLabel(place); ++tries) place.top -= ch_;
        placed_.push_back(place);
        TextAt(c_, place.left, place.top, label);
    }

  private:
    using Placed = LabelBox;
    bool CoversLabel(const Placed& a) const {
        for (const Placed& p : placed_)
            if (a.left < p.right && p.left < a.right && std::fabs(a.top - p.top) < ch_) return true;
        return false;
    }
    bool CrossesLine(const Placed& a) const { return AnyCrosses(lines_, a, ch_); }
    Canvas& c_;
    double ch_;
    const std::vector<ChartLine>& lines_;
    std::vector<Placed> placed_;
};

void Gears(Canvas& c, const BigChartStyle& s, const Frame& f, const CalcState& st,
           const std::vector<LabelBox>& gridLabels) {
    struct Drawn {
        const GearLine* gear;
        std::vector<ChartLine> parts;
    };
    const std::vector<GearLine> gears = GearLines(st.gears, Val(st.diameterText), 3);
    std::vector<Drawn> drawn;
    std::vector<ChartLine> all;
    for (const GearLine& g : gears) {
        Drawn d{&g, {}};
        for (const ChartLine& piece : g.pieces)
            for (const ChartLine& part : ClipToRange(piece, f.r)) d.parts.push_back(part);
        all.insert(all.end(), d.parts.begin(), d.parts.end());
        drawn.push_back(std::move(d));
    }
    c.SetDrawWidth(s.curveWidth);
    ToothLabels labels(c, f.ch, all, gridLabels);
    int chainring = 0;
    bool chainringLabel = false;  // the chainring's teeth still wait for its first drawn gear
    for (const Drawn& d : drawn) {
        const GearLine& g = *d.gear;
        c.SetForeColor(s.chainrings[static_cast<size_t>(std::min(g.chainring, 3) - 1)]);
        if (g.chainring != chainring) chainringLabel = true;
        chainring = g.chainring;
        for (const ChartLine& part : d.parts) ChartPolyline(c, part);
        if (d.parts.empty()) continue;
        labels.Print(g, d.parts.front().front(), chainringLabel);
        chainringLabel = false;
    }
    c.SetForeColor(kBlack);
}

}  // namespace

BigChartStyle ScreenChartStyle(const Settings& s, double size1, double size2) {
    BigChartStyle style;
    style.title = {s.Font1_name, 1.5 * size1, false, 0};
    style.labels = {s.Font2_name, size2, false, 0};
    style.axisTitle = {"Arial", 10, true, 0};
    style.chainrings = {Palette(palette::Blue), kBlack, Palette(palette::Magenta)};
    style.units = s.Units;
    return style;
}

BigChartStyle PrintedChartStyle(const Settings& s, double printerScale) {
    BigChartStyle style;
    const bool bold = s.P_bold != 0;
    const double size = s.Font3_size;
    const auto width = [printerScale](double k) {
        return std::max(1, static_cast<int>(std::lround(k * printerScale)));
    };
    style.title = {s.Font3_name, size + 6, true, 0};
    style.labels = {s.Font3_name, size, bold, 0};
    style.axisTitle = style.labels;
    style.gridWidth = width(1);
    style.frameWidth = width(3);
    style.curveWidth = width(5);
    style.chainrings = {kBlack, Palette(palette::Grey), kBlack};
    style.webAddress = kProductWebAddress;
    style.web = {s.Font3_name, size * 2 / 3, bold, 0};
    style.units = s.Units;
    return style;
}

void DrawBigChart(Canvas& c, int chart, const CalcState& st, const BigChartStyle& style) {
    if (chart == 2 && !st.gears.storedBike) return;
    const double width0 = c.ScaleWidth(), height0 = std::fabs(c.ScaleHeight());
    Frame f;
    f.r = chart == 1 ? SpeedGradeRange() : SpeedCadenceRange();
    SetChartScale(c, f.r, kMargin);
    f.yPerX = (std::fabs(c.ScaleHeight()) / height0) / (c.ScaleWidth() / width0);
    c.SetForeColor(kBlack);
    c.Cls();
    UseFont(c, style.labels);
    f.cw = c.TextWidth("X");
    f.ch = c.TextHeight("X");
    WebAddress(c, style);
    std::vector<LabelBox> gridLabels;
    if (chart == 1) {
        Titles(c, style, f, kSpeedGradeTitle, "Grade  (%)");
        gridLabels = LevelGrid(c, style, f, 1, 5);
    } else {
        Titles(c, style, f, kSpeedCadenceTitle, "Cadence  (rpm)");
        gridLabels = LevelGrid(c, style, f, 2, 10);
    }
    SpeedGrid(c, style, f);
    FrameLines(c, style, f.r);
    if (chart == 1)
        Curves(c, style, f, st.v);
    else
        Gears(c, style, f, st, gridLabels);
    c.SetDrawWidth(style.curveWidth);  // the current point stands out among the curves
    const double y = chart == 1 ? st.v[kQGrade] : st.v[kQCadence];
    Cross(c, ChartX(std::max(1.0f, st.v[kQSpeed])), y, TextCross(c), Palette(palette::LightRed));
}
