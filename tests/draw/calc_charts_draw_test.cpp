// The calculation charts on the recording canvas: scales, grid, curves and gear lines, the markers that
// move alone, and the large chart on screen and on paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/draw/big_charts.h"
#include "calc/draw/small_charts.h"
#include "common/numtext.h"
#include "common/settings.h"
#include "recording_canvas.h"

namespace {

const Rgb kBlack{0, 0, 0};
const Rgb kRed = Palette(12);
const double kX3 = std::log10(3.0), kX50 = std::log10(50.0);

// Text metrics in chart units: about the size of a character on a small chart.
RecordingCanvas ChartCanvas() {
    RecordingCanvas rc;
    rc.charWidth = 0.02;
    rc.charHeight = 1;
    return rc;
}

CalcState WithBike() {
    CalcState c = NewCalculator(Settings{});
    Settings s;
    s.Bike_count = 1;
    s.Bikes[1].Front_gears = "39,52";
    s.Bikes[1].Rear_gears = "12,14,16,19,22,26";
    EXPECT_FALSE(SelectBike(c, s, 1));
    return c;
}

size_t Count(const RecordingCanvas& rc, OpKind kind, Rgb colour, DrawStyle style, int width = -1) {
    size_t n = 0;
    for (const RecordedOp& op : rc.ops)
        n += op.kind == kind && op.colour == colour && op.style == style && (width < 0 || op.width == width);
    return n;
}

void ExpectCross(const RecordingCanvas& rc, double x, double y, Rgb colour) {
    EXPECT_TRUE(rc.HasLine(x - 0.02, y, x + 0.02, y, colour, 1e-9)) << x << " " << y;
    EXPECT_TRUE(rc.HasLine(x, y - 0.5, x, y + 0.5, colour, 1e-9)) << x << " " << y;
}

TEST(CalcSmallCharts, SpeedGradeChartDrawsGridCurvesAndMarker) {
    CalcState c = NewCalculator(Settings{});
    RecordingCanvas rc = ChartCanvas();
    DrawSpeedGradeChart(rc, c, {"Arial", 7.5, false, 0});
    const RecordedOp scale = rc.Of(OpKind::SetScale).front();
    EXPECT_NEAR(scale.x1, kX3, 1e-12);
    EXPECT_EQ(scale.y1, 15);
    EXPECT_NEAR(scale.x2, kX50 - kX3, 1e-12);
    EXPECT_EQ(scale.y2, -30);
    EXPECT_LT(rc.IndexOf(OpKind::Cls), rc.IndexOf(OpKind::Line));
    EXPECT_EQ(rc.FindText("Speed vs Grade & Power").x1, kX3);
    for (const char* label : {"-10", "-5", "0", "5", "10", "4", "6", "8", "20", "30"})
        EXPECT_TRUE(rc.HasText(label)) << label;
    EXPECT_EQ(rc.FindText("-10").x1, kX3);
    EXPECT_EQ(Count(rc, OpKind::Line, kBlack, DrawStyle::Dot), 5u + 11u);
    // Six curves of 30 pieces from -15 % up.
    EXPECT_EQ(Count(rc, OpKind::Line, kBlack, DrawStyle::Solid), 6u * 30u);
    EXPECT_TRUE(rc.HasLine(std::log10(CurveSpeed(c.v, -15, 50)), -15, std::log10(CurveSpeed(c.v, -14, 50)),
                           -14, kBlack, 1e-9));
    const double x = std::log10(c.v[kQSpeed]);
    ExpectCross(rc, x, 0, kRed);
    EXPECT_TRUE(c.Chart1_Valid);
    EXPECT_TRUE(c.Chart1_Mark.shown);
    EXPECT_NEAR(c.Chart1_Mark.x, x, 1e-6);
}

TEST(CalcSmallCharts, OnlyTheMarkersMoveWhileTheChartsAreValid) {
    CalcState c = WithBike();
    RecordingCanvas first = ChartCanvas(), first2 = ChartCanvas();
    DrawSpeedGradeChart(first, c, {});
    DrawSpeedCadenceChart(first2, c, {});
    const ChartMark old1 = c.Chart1_Mark, old2 = c.Chart2_Mark;
    ASSERT_FALSE(Calculate(c, kQSpeed, std::string("25")));
    for (int chart : {1, 2}) {
        RecordingCanvas rc = ChartCanvas();
        if (chart == 1)
            DrawSpeedGradeChart(rc, c, {});
        else
            DrawSpeedCadenceChart(rc, c, {});
        EXPECT_EQ(rc.Count(OpKind::Cls), 0u) << chart;
        EXPECT_EQ(rc.Count(OpKind::Line), 4u) << chart;  // the old cross in black, the new one in red
        const ChartMark& old = chart == 1 ? old1 : old2;
        ExpectCross(rc, old.x, old.y, kBlack);
        ExpectCross(rc, std::log10(25.0), chart == 1 ? 0 : c.v[kQCadence], kRed);
    }
    // A cleared flag draws the whole chart again.
    c.Chart1_Valid = false;
    RecordingCanvas again = ChartCanvas();
    DrawSpeedGradeChart(again, c, {});
    EXPECT_EQ(again.Count(OpKind::Cls), 1u);
    EXPECT_EQ(Count(again, OpKind::Line, kBlack, DrawStyle::Solid), 6u * 30u);
}

TEST(CalcSmallCharts, SpeedCadenceChartAsksForABikeOrDrawsItsGears) {
    CalcState any = NewCalculator(Settings{});
    for (int i = 0; i < 2; ++i) {  // asked again, not printed further down
        RecordingCanvas rc = ChartCanvas();
        DrawSpeedCadenceChart(rc, any, {});
        EXPECT_EQ(rc.Count(OpKind::Cls), 1u);
        EXPECT_EQ(rc.Count(OpKind::Line), 0u);
        EXPECT_EQ(rc.FindText("Need Bike Selection.").y1, 119);
        EXPECT_FALSE(any.Chart2_Valid);
    }

    CalcState c = WithBike();
    c.v[kQCadence] = 0.5f;
    RecordingCanvas rc = ChartCanvas();
    DrawSpeedCadenceChart(rc, c, {});
    EXPECT_EQ(c.v[kQCadence], 1.0f);  // raised to 1, kept
    for (const char* label : {"40", "60", "80", "100"}) EXPECT_TRUE(rc.HasText(label)) << label;
    EXPECT_GT(Count(rc, OpKind::Line, Palette(9), DrawStyle::Solid), 10u);  // first chainring
    EXPECT_GT(Count(rc, OpKind::Line, kBlack, DrawStyle::Solid), 10u);      // second
    // Every gear piece lies right of 2 mph.
    for (const RecordedOp& op : rc.LinesIn(Palette(9))) EXPECT_GE(op.x1, std::log10(2.0) - 1e-9);
    EXPECT_TRUE(c.Chart2_Valid);
}

TEST(CalcBigCharts, SpeedGradeChartOnScreen) {
    const CalcState c = NewCalculator(Settings{});
    RecordingCanvas rc = ChartCanvas();
    DrawBigChart(rc, 1, c, ScreenChartStyle(Settings{}, 7.5, 7.5));
    const RecordedOp scale = rc.Of(OpKind::SetScale).front();
    const double mx = 0.2 * (kX50 - kX3);
    EXPECT_NEAR(scale.x1, kX3 - mx, 1e-12);
    EXPECT_NEAR(scale.y1, 21, 1e-12);
    EXPECT_NEAR(scale.x2, 1.4 * (kX50 - kX3), 1e-12);
    EXPECT_NEAR(scale.y2, -42, 1e-12);
    // The frame at the data's edges, two pixels wide.
    EXPECT_TRUE(rc.HasLine(kX3, -15, kX50, -15, kBlack, 1e-12));
    EXPECT_TRUE(rc.HasLine(kX3, 15, kX3, -15, kBlack, 1e-12));
    // A dotted line at every grade, solid every 5 (with the speeds' solid lines).
    EXPECT_EQ(Count(rc, OpKind::Line, kBlack, DrawStyle::Dot), 31u - 7u + 23u - 6u);
    for (const char* label : {"-15", "0", "15", "3", "10", "50", "Speed  (mph)", "Grade  (%)"})
        EXPECT_TRUE(rc.HasText(label)) << label;
    EXPECT_NEAR(rc.FindText("Grade  (%)").x1, kX3 - 6 * 0.02, 1e-12);
    // Curves cut at the left edge, labelled with their power beside grades 5 to 10: right of the
    // curve's point above it, else below or left of it where another curve would run through the label.
    for (const RecordedOp& op : rc.Of(OpKind::Line)) EXPECT_GE(std::min(op.x1, op.x2), kX3 - 1e-9);
    const char* labels[] = {"50", "100", "150", "200", "250", "300 Power  (lb/miles/hour)"};
    const std::vector<RecordedOp> texts = rc.Texts();
    for (int i = 0; i < 6; ++i) {
        const double grade = 5 + i;
        const double curve = std::log10(CurveSpeed(c.v, grade, kChartPowers[static_cast<size_t>(i)]));
        const RecordedOp* label = nullptr;
        for (const RecordedOp& op : texts)
            if (op.text == labels[i] && (op.y1 == grade + 1 || op.y1 == grade) &&
                (op.x1 > curve || op.x2 < curve))
                label = &op;
        ASSERT_NE(label, nullptr) << labels[i];
        for (size_t k = 0; k < kChartPowers.size(); ++k) {
            if (k == static_cast<size_t>(i)) continue;
            for (ChartLine piece : ClipToRange(PowerCurve(c.v, kChartPowers[k]), SpeedGradeRange()))
                for (size_t p = 1; p < piece.size(); ++p) {
                    ChartPoint a = piece[p - 1], b = piece[p];
                    EXPECT_FALSE(ClipSegment(
                        a, b, ClipBoxOf(ChartRange{label->x1, label->x2, label->y1 - 1, label->y1})))
                        << labels[i] << " crossed by the curve of " << kChartPowers[k];
                }
        }
    }
    EXPECT_FALSE(rc.HasText("routewright.example.org"));
    ExpectCross(rc, std::log10(c.v[kQSpeed]), 0, kRed);
}

TEST(CalcBigCharts, PrintedGearChartUsesThePrinterStyle) {
    const CalcState c = WithBike();
    RecordingCanvas rc = ChartCanvas();
    DrawBigChart(rc, 2, c, PrintedChartStyle(Settings{}, 5));
    EXPECT_TRUE(rc.HasText("routewright.example.org"));
    EXPECT_TRUE(rc.HasText("Cadence  (rpm)"));
    EXPECT_TRUE(rc.HasText("39 X 26"));  // the first chainring's first gear
    EXPECT_TRUE(rc.HasText("52 X 22"));
    EXPECT_TRUE(rc.HasText("12"));
    EXPECT_TRUE(rc.HasLine(kX3, 20, kX50, 20, kBlack, 1e-12));
    EXPECT_EQ(rc.FindText("39 X 26").colour, kBlack);
    EXPECT_GT(Count(rc, OpKind::Line, Palette(8), DrawStyle::Solid, 25), 10u);  // second chainring
    EXPECT_EQ(rc.LinesIn(Palette(9)).size(), 0u);
    size_t frame = 0;
    for (const RecordedOp& op : rc.Of(OpKind::Line)) frame += op.width == 15;
    EXPECT_EQ(frame, 4u);
    // Gear lines stay inside the frame: the lowest ends at its left or bottom edge, the highest at the top.
    for (const RecordedOp& op : rc.Of(OpKind::Line)) {
        EXPECT_GE(std::min(op.y1, op.y2), 20 - 1e-9);
        EXPECT_LE(std::max(op.y1, op.y2), 120 + 1e-9);
    }
    // Any bike: nothing.
    RecordingCanvas none = ChartCanvas();
    DrawBigChart(none, 2, NewCalculator(Settings{}), PrintedChartStyle(Settings{}, 5));
    EXPECT_TRUE(none.ops.empty());
}

// With text as large beside the chart as on a printed page, gears of two chainrings enter the band close
// together; each tooth label still stands beside where its own gear enters, and no two cover each other.
TEST(CalcBigCharts, ToothLabelsStayBesideTheirGears) {
    for (const char* rear : {"12,14,16,19,22,26", "11,12,13,14,15,17,19,21,23,25"}) {
        CalcState c = NewCalculator(Settings{});
        Settings s;
        s.Bike_count = 1;
        s.Bikes[1].Front_gears = "39,52";
        s.Bikes[1].Rear_gears = rear;
        ASSERT_FALSE(SelectBike(c, s, 1));
        RecordingCanvas rc = ChartCanvas();
        rc.charWidth = 0.0145;  // a 10-point character on the page, in log10 mph and turns a minute
        rc.charHeight = 3.3;
        const BigChartStyle style = ScreenChartStyle(Settings{}, 7.5, 7.5);  // a colour per chainring
        DrawBigChart(rc, 2, c, style);
        struct Box {
            double left, right, top;
        };
        std::vector<Box> boxes;
        bool first[4] = {true, true, true, true};  // by chainring, from 1
        for (const GearLine& g : GearLines(c.gears, Val(c.diameterText), 3)) {
            if (g.pieces.empty()) continue;
            const ChartPoint at = g.pieces.front().front();
            std::string label = std::to_string(g.rear);
            if (first[g.chainring]) label = std::to_string(g.front) + " X " + label;
            first[g.chainring] = false;
            const Rgb colour = style.chainrings[static_cast<size_t>(g.chainring - 1)];
            bool beside = false;
            for (const RecordedOp& op : rc.Texts()) {
                if (op.text != label || !(op.colour == colour)) continue;
                const Box b{op.x1, op.x1 + rc.TextWidth(label), op.y1};
                const double dx = std::max({0.0, b.left - at.x, at.x - b.right});
                const double dy = std::max({0.0, (b.top - rc.charHeight) - at.y, at.y - b.top});
                if (dx > 1.5 * rc.charWidth || dy > 0.5 * rc.charHeight + 1e-9) continue;
                beside = true;
                boxes.push_back(b);
            }
            EXPECT_TRUE(beside) << rear << ": " << label << " of chainring " << g.chainring;
        }
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(boxes[a].left < boxes[b].right && boxes[b].left < boxes[a].right &&
                             std::fabs(boxes[a].top - boxes[b].top) < rc.charHeight - 1e-9)
                    << rear << ": labels " << a << " and " << b << " cover each other";
    }
}

// In metric the speed axis reads round km/h where those speeds lie, and the curves are round watts.
TEST(CalcBigCharts, SpeedGradeChartInMetric) {
    const CalcState c = NewCalculator(Settings{});
    Settings metric;
    metric.Units = UnitSystem::Metric;
    RecordingCanvas rc = ChartCanvas();
    DrawBigChart(rc, 1, c, ScreenChartStyle(metric, 7.5, 7.5));
    EXPECT_TRUE(rc.HasText("Speed  (km/h)"));
    EXPECT_FALSE(rc.HasText("Speed  (mph)"));
    EXPECT_TRUE(rc.HasText("600 Power  (watts)"));
    EXPECT_FALSE(rc.HasText("300 Power  (lb/miles/hour)"));
    // 30 km/h labelled centred under its place (18.6 mph), 80 km/h near the right edge; a solid line at
    // 40 km/h.
    const double x30 = std::log10(30 / 1.609344), x40 = std::log10(40 / 1.609344);
    EXPECT_NEAR(rc.FindText("30").x1, x30 - 0.02, 1e-9);
    EXPECT_TRUE(rc.HasText("80"));
    EXPECT_TRUE(rc.HasLine(x40, -15, x40, 15, kBlack, 1e-12));
}

}  // namespace
