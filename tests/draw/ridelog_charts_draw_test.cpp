// The ride log charts on the recording canvas: scales, crosses, curves, bars, labels and legends over
// the small fixture log (rides of 2006 and 2007, a walk at 3.5 mph, a hand-edited ride without miles),
// and the printed listing and rides form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/file_read.h"
#include "common/numtext.h"
#include "recording_canvas.h"
#include "ridelog/draw/ride_log_charts.h"
#include "ridelog/draw/ride_print.h"
#include "ridelog/ride_list.h"
#include "ridelog/ridelog_file.h"

namespace {

const Rgb kBoundary = Palette(9);

ChartColours Colours() {
    ChartColours c{};
    for (size_t i = 0; i < c.size(); ++i) c[i] = Rgb{static_cast<int>(10 * i + 5), 0, 0};
    return c;
}

std::vector<std::string> FixtureLines() {
    const auto file = ReadTextLines(std::string(RW_TEST_DATA) + "/ridelog/RIDELOG1.LIB");
    if (!file) return {};
    return Load_RideLog_List(ParseRideLogLines(*file).rides, RideFilter{}).lines;
}

std::string Line(const char* fileLine) {
    return Ride_Line(ReadRideLine(fileLine));
}

bool HasCross(const RecordingCanvas& c, double x, double y, Rgb colour) {
    return c.HasLine(x, y - 0.2, x, y + 0.2, colour, 0.01) && c.HasLine(x - 1, y, x + 1, y, colour, 0.01);
}

TEST(RideLogChartsDraw, PaceChartScaleBoundariesAndCrossesInYearColours) {
    const std::vector<std::string> lines = FixtureLines();
    ASSERT_EQ(lines.size(), 7u);
    const ChartColours colours = Colours();
    RecordingCanvas c;
    DrawPaceChart(c, lines, colours);
    const RecordedOp scale = c.Of(OpKind::SetScale).at(0);
    EXPECT_DOUBLE_EQ(scale.x1, 0);
    EXPECT_DOUBLE_EQ(scale.y1, 22);
    EXPECT_DOUBLE_EQ(scale.x2, 140);
    EXPECT_DOUBLE_EQ(scale.y2, -17);
    EXPECT_EQ(c.LinesIn(kBoundary).size(), 18u);  // six boundaries of three pieces
    EXPECT_TRUE(c.HasLine(100, 16, 140, 15.2, kBoundary, 0.001));
    for (const char* name : {"SL", "L", "LM", "M", "MB", "B", "S"}) EXPECT_TRUE(c.HasText(name)) << name;
    EXPECT_DOUBLE_EQ(c.FindText("S").y1, 21.3);

    EXPECT_TRUE(HasCross(c, 20, 14.5, colours[1]));           // 2006: the first group's colour
    EXPECT_TRUE(HasCross(c, 125, 11, colours[1]));            // mountain bike: 2 mph up
    EXPECT_TRUE(HasCross(c, 2300 / 42.5, 15.2, colours[0]));  // 2007, the newest year: light red
    // The walk (3.5 mph) and the ride without miles stay off; five crosses of two strokes.
    size_t crossStrokes = 0;
    for (const Rgb& colour : {colours[0], colours[1]}) crossStrokes += c.LinesIn(colour).size();
    EXPECT_EQ(crossStrokes, 10u);

    RecordingCanvas empty;
    DrawPaceChart(empty, {}, colours);
    EXPECT_EQ(empty.LinesIn(kBoundary).size(), 18u);
    EXPECT_TRUE(empty.HasText("SL"));
}

TEST(RideLogChartsDraw, CumulativeCurvesAndYearLabels) {
    const ChartColours colours = Colours();
    RecordingCanvas c;
    c.charHeight = -50;  // a text line of a small font in a window-sized chart
    const ChartScale s = DrawCumulativeChart(c, FixtureLines(), colours);
    EXPECT_EQ(s.ymax, 2000);
    EXPECT_EQ(s.step, 100);
    // Each year from (0, 0) through its running totals; 2006: 20, 50 (day 7), 62 (1 March, day 60).
    EXPECT_TRUE(c.HasLine(0, 0, 5, 20, colours[1], 0.001));
    EXPECT_TRUE(c.HasLine(7, 50, 60, 62, colours[1], 0.001));
    EXPECT_TRUE(c.HasLine(0, 0, 6, 25.5, colours[0], 0.001));
    EXPECT_EQ(c.FindText("2006,   62.0").y1, 2000 - 1.5 * 100);
    EXPECT_EQ(c.FindText("2007,   73.0").y1, 2000 - 3.0 * 100);
    EXPECT_EQ(c.FindText("2007,   73.0").colour, colours[0]);
    // Month lines over the whole height, miles lines from one step up to one below the top.
    EXPECT_TRUE(c.HasLine(31, 0, 31, 2000, Palette(7), 0.001));
    EXPECT_TRUE(c.HasLine(0, 1900, 366, 1900, Palette(7), 0.001));
    EXPECT_FALSE(c.HasLine(0, 2000, 366, 2000, Palette(7), 0.001));

    RecordingCanvas empty;
    DrawCumulativeChart(empty, {}, colours);
    EXPECT_EQ(empty.ops.size(), 1u);  // cleared only
}

// Large characters in a short chart: the year labels keep a text line apart instead of overprinting.
TEST(RideLogChartsDraw, YearLabelsTallerThanTheirSpacingStayApart) {
    RecordingCanvas cumulative;
    cumulative.charHeight = -200;  // 1.5 steps are 150 miles
    DrawCumulativeChart(cumulative, FixtureLines(), Colours());
    EXPECT_DOUBLE_EQ(cumulative.FindText("2006,   62.0").y1, 2000 - 220);
    EXPECT_DOUBLE_EQ(cumulative.FindText("2007,   73.0").y1, 2000 - 440);

    RecordingCanvas weekly;
    weekly.charHeight = -20;  // half a step is 10 miles
    DrawWeeklyChart(weekly, FixtureLines(), Colours());
    EXPECT_DOUBLE_EQ(weekly.FindText("2006,   6.89").y1, 240 - 22);
    EXPECT_DOUBLE_EQ(weekly.FindText("2007,   4.56").y1, 240 - 44);
}

TEST(RideLogChartsDraw, WeeklyBarsShareTheWeekByYear) {
    const ChartColours colours = Colours();
    RecordingCanvas c;
    const ChartScale s = DrawWeeklyChart(c, FixtureLines(), colours);
    EXPECT_EQ(s.ymax, 240);
    std::vector<RecordedOp> bars = c.Of(OpKind::Box);
    ASSERT_EQ(bars.size(), 6u);  // 2006: weeks 1, 2, 9; 2007: weeks 1, 2, 16 (two rides)
    // Two year groups: three slots a week, 2006 in the first, 2007 in the second.
    EXPECT_DOUBLE_EQ(bars[0].x1, 0);
    EXPECT_NEAR(bars[0].x2, 1.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(bars[0].y2, 20);
    EXPECT_TRUE(bars[0].filled);
    EXPECT_NEAR(bars[3].x1, 1.0 / 3, 1e-9);
    EXPECT_EQ(bars[3].colour, colours[0]);
    EXPECT_DOUBLE_EQ(bars[5].y2, 42.5);      // 15 and 16 April 2007 in one bar
    EXPECT_TRUE(c.HasText("2006,   6.89"));  // 62 miles by week 9
}

TEST(RideLogChartsDraw, LargeChartsFrameTitlesAndLegends) {
    const ChartColours colours = Colours();
    const std::vector<std::string> lines = FixtureLines();
    ChartLook look;
    look.boundaryWidth = 3;
    RecordingCanvas pace;
    pace.charWidth = 1;  // characters of a real font, in chart units
    pace.charHeight = 0.5;
    DrawBigChart(pace, 1, lines, colours, look);
    const RecordedOp scale = pace.Of(OpKind::SetScale).back();
    EXPECT_DOUBLE_EQ(scale.x1, -30);
    EXPECT_DOUBLE_EQ(scale.y1, 22 + 0.2 * 17);
    EXPECT_DOUBLE_EQ(scale.x2, 210);
    EXPECT_TRUE(pace.HasLine(100, 16, 150, 15, kBoundary, 0.001));  // boundaries run on to 150
    for (const auto& op : pace.LinesIn(kBoundary)) EXPECT_EQ(op.width, 3);
    EXPECT_TRUE(pace.HasText("Pace vs. Speed & Hilly-Ratio"));
    EXPECT_TRUE(pace.HasText("Average Speed  (mph)"));
    EXPECT_DOUBLE_EQ(pace.FindText(" Year").x1, 150 + pace.charWidth);
    EXPECT_DOUBLE_EQ(pace.FindText("  2006").y1, 21);
    EXPECT_DOUBLE_EQ(pace.FindText("  2007").y1, 20);
    EXPECT_TRUE(pace.HasText("150"));  // grid labels are whole numbers, as the calculator's
    EXPECT_TRUE(pace.HasLine(0, 5, 150, 5, Rgb{0, 0, 0}, 0.001));  // frame

    RecordingCanvas cumulative;
    cumulative.charWidth = 2;
    DrawBigChart(cumulative, 2, lines, colours, look);
    EXPECT_FALSE(cumulative.HasLine(0, 0, 5, 20, colours[1], 0.001));  // starts at the first ride
    EXPECT_TRUE(cumulative.HasLine(5, 20, 7, 50, colours[1], 0.001));
    EXPECT_TRUE(cumulative.HasText("Jan"));
    EXPECT_DOUBLE_EQ(cumulative.FindText("2007,   73.0").y1, 2000 - 2 * 150);

    RecordingCanvas weekly;
    DrawBigChart(weekly, 3, lines, colours, look);
    const std::vector<RecordedOp> bars = weekly.Of(OpKind::Box);
    ASSERT_FALSE(bars.empty());
    EXPECT_NEAR(bars[0].x2, 0.25, 1e-9);  // four slots a week in the large chart
    EXPECT_TRUE(weekly.HasText(" Year, Average Miles"));
}

// A printer's wide letters: the year lines still fit beside the frame, the heading does not and rises
// above the frame's top instead of running over its corner; nothing leaves the page.
TEST(RideLogChartsDraw, LegendHeadingTooWideForTheMarginClearsTheFrame) {
    RecordingCanvas weekly;
    weekly.charWidth = 0.6;  // the margin right of the frame is 10.4 weeks: 17 characters
    weekly.charHeight = -10;
    DrawBigChart(weekly, 3, FixtureLines(), Colours(), ChartLook{});
    const double right = 52 + 0.2 * 52;
    const RecordedOp heading = weekly.FindText(" Year, Average Miles");
    EXPECT_GE(heading.y1 - 10, 240);  // its whole height above the top edge (240 miles)
    EXPECT_LE(heading.x1 + 20 * 0.6, right);
    const RecordedOp line = weekly.FindText("2007,   4.56");
    EXPECT_GT(line.x1, 52);  // beside the frame
    EXPECT_LE(line.x1 + 12 * 0.6, right);

    RecordingCanvas narrow;
    narrow.charWidth = 0.4;  // 26 characters: the heading stays beside the frame's top corner
    narrow.charHeight = -10;
    DrawBigChart(narrow, 3, FixtureLines(), Colours(), ChartLook{});
    EXPECT_DOUBLE_EQ(narrow.FindText(" Year, Average Miles").y1, 240);
    EXPECT_GT(narrow.FindText(" Year, Average Miles").x1, 52);
}

// A blank line of the file (a ride without a date) belongs to no year: no "19  ,    0.0" label or
// legend line, and the newest dated year keeps its light red.
TEST(RideLogChartsDraw, ALineWithoutAYearMakesNoYearLabel) {
    std::vector<std::string> lines = FixtureLines();
    lines.push_back(Line(""));
    const ChartColours colours = Colours();
    for (int n = 1; n <= 4; ++n) {
        RecordingCanvas c;
        c.charHeight = 1;
        if (n == 4)
            DrawCumulativeChart(c, lines, colours);
        else
            DrawBigChart(c, n, lines, colours, ChartLook{});
        for (const std::string& t : c.TextStrings()) {
            EXPECT_NE(t.rfind("  19", 0), 0u) << n << " " << t;              // the pace legend's "  yyyy"
            EXPECT_EQ(t.find("19  ,"), std::string::npos) << n << " " << t;  // "yyyy, miles"
        }
        EXPECT_TRUE(c.HasText(n == 1 ? "  2007" : n == 3 ? "2007,   4.56" : "2007,   73.0")) << n;
    }
}

TEST(RideLogChartsDraw, SavedRideCrossAtAnySpeed) {
    RecordingCanvas c;
    MarkSavedRide(c, ChartRideOf(Line("070415 R  40.0  4000.  4.0 slow")), Rgb{1, 2, 3});
    EXPECT_TRUE(HasCross(c, 100, 4, Rgb{1, 2, 3}));
}

TEST(RideLogPrint, ListingPagesAndRidesForm) {
    std::vector<std::string> lines(57, Line("070415 R  42.5  2300. 15.2 Hills"));
    RecordingCanvas c(9000, 13000);  // room for the heading and 57 lines: the line count breaks the page
    int pages = 1;
    Print_Listing(c, lines, "Ann", 56, [&] { ++pages; });
    EXPECT_EQ(pages, 2);
    size_t headings = 0, rides = 0;
    for (const std::string& t : c.TextStrings()) {
        headings += t == "    Listing of Rides for Ann";
        rides += t.rfind("     070415", 0) == 0;
    }
    EXPECT_EQ(headings, 2u);
    EXPECT_EQ(rides, 57u);

    // Long descriptions on a 7.5 inch wide page in 0.1 inch characters: three lines a ride, and a
    // ride's lines never split over two pages (18 rides fill 54 of the 56 lines).
    RecordingCanvas wide;
    wide.SetScale(0, 11, 7.5, -11);
    wide.charWidth = 0.1;
    wide.charHeight = 0.17;
    const std::vector<std::string> longOnes(
        30, Line("070415 R  42.5  2300. 15.2 Big climbing day: out Sandpiper Boulevard, home by Dell Drive"));
    std::vector<size_t> pageEnds;  // texts printed when each new page began
    Print_Listing(wide, longOnes, "Ann", 56, [&] { pageEnds.push_back(wide.TextStrings().size()); });
    EXPECT_EQ(pageEnds, std::vector<size_t>{5 + 18 * 3});  // the heading's five lines, 18 rides
    for (const std::string& t : wide.TextStrings()) EXPECT_LE(t.size(), 75u) << t;
    EXPECT_TRUE(wide.HasText(std::string(51, ' ') + "Sandpiper Boulevard,"));
}

// A letter page in the inch scale (y up) with the printer's 15 pt lines holds fewer than 56 rides: the
// page ends where the space does, every ride and every wrapped line is printed, and none passes the
// bottom edge, at every character height.
TEST(RideLogPrint, ListingBreaksOnTheSpaceLeft) {
    std::vector<std::string> lines;
    for (int i = 0; i < 196; ++i) {
        const std::string day = std::to_string(100 + i % 28 + 1).substr(1);
        const std::string desc =
            i % 5 == 0 ? "Big climbing day: out Sandpiper Boulevard, home by Dell Drive" : "Hills";
        lines.push_back(
            Line(("07" + std::string(i < 100 ? "04" : "05") + day + " R  42.5  2300. 15.2 " + desc).c_str()));
    }
    for (const double points : {11.0, 15.0, 22.0}) {
        SCOPED_TRACE(points);
        RecordingCanvas c;
        c.SetScale(0, 10.5, 7.5, -10.5);  // the printable part of a letter page
        c.charWidth = 0.1;
        c.charHeight = points / 72;
        std::vector<size_t> pageStarts{0};
        Print_Listing(c, lines, "Ann", 56, [&] { pageStarts.push_back(c.TextStrings().size()); });
        size_t rides = 0, wrapped = 0;
        const auto texts = c.Of(OpKind::Print);
        for (const RecordedOp& op : texts) {
            rides += op.text.rfind("     07", 0) == 0;
            wrapped += op.text.find("Sandpiper Boulevard,") != std::string::npos;
            EXPECT_GE(op.y1 - c.charHeight, -1e-9) << op.text;  // the line's foot stays on the page
        }
        EXPECT_EQ(rides, lines.size());
        EXPECT_EQ(wrapped, 40u);
        // A page holds as many lines as its height does, not fewer: each page but the last is full.
        const size_t perPage = static_cast<size_t>(std::floor(10.5 / c.charHeight + 1e-9));
        for (size_t p = 1; p < pageStarts.size(); ++p)
            EXPECT_GT(pageStarts[p] - pageStarts[p - 1] + 3, std::min<size_t>(perPage, 61)) << p;
    }
}

// Every text of a printed chart is in the printer font, the turned y-axis title too.
TEST(RideLogPrint, ChartsInThePrinterFont) {
    PageStyle style;
    style.font = "Courier New";
    style.size = 12;
    for (int n = 1; n <= 3; ++n) {
        RecordingCanvas page;
        Print_Log(page, n, FixtureLines(), Colours(), style);
        for (const RecordedOp& op : page.Texts()) {
            EXPECT_EQ(op.font, "Courier New") << n << " " << op.text;
            if (op.angle != 0) {
                EXPECT_EQ(op.fontSize, 12) << n << " " << op.text;
            }
        }
    }
}

TEST(RideLogPrint, RidesForm) {
    RecordingCanvas form;
    Print_Rides_Form(form, PageStyle{});
    size_t rules = 0;
    for (const auto& op : form.Of(OpKind::Line)) rules += op.x1 == 0.25 && op.x2 == 8.0 && op.y1 == op.y2;
    EXPECT_EQ(rules, 37u + 1u + 1u);  // the rows, the frame's top, the heading rule
    for (const char* t :
         {"Date", "(yymmdd)", "Distance", "(miles)", "Climbing", "(feet)", "Speed", "(mph)", "Description"})
        EXPECT_TRUE(form.HasText(t)) << t;
}

}  // namespace
