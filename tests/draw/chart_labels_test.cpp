// No two labels of a chart stand over each other: the ride log charts of the example logs (and of a log
// of 21 years) and the calculation charts of the example bikes, small and large, on the screen at every
// character size and on paper. Text is measured as a proportional font of the size in force would be.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "calc/calculator.h"
#include "calc/draw/big_charts.h"
#include "calc/draw/small_charts.h"
#include "common/file_read.h"
#include "common/numtext.h"
#include "recording_canvas.h"
#include "ridelog/draw/ride_log_charts.h"
#include "ridelog/draw/ride_print.h"
#include "ridelog/ride_list.h"
#include "ridelog/ridelog_file.h"

namespace {

const double kSizes[] = {7.5, 9.75, 12.75};

Settings ExampleSettings() {
    Settings s;
    if (auto lines = ReadTextLines(std::string(RW_EXAMPLE_DATA) + "/RWv30.INI")) ParseIniLines(*lines, s);
    return s;
}

std::vector<std::string> ListOf(const std::string& path) {
    const auto file = ReadTextLines(path);
    if (!file) return {};
    return Load_RideLog_List(ParseRideLogLines(*file).rides, RideFilter{}).lines;
}

// A picture box or page of `w` x `h` pixels at `dpi`.
RecordingCanvas Device(double w, double h, double dpi = 96) {
    const double tpp = 1440 / dpi;
    RecordingCanvas c(w * tpp, h * tpp, tpp);
    c.pixelsPerPoint = dpi / 72;
    return c;
}

ChartColours Colours() {
    ChartColours c{};
    for (size_t i = 0; i < c.size(); ++i) c[i] = Palette(static_cast<int>(i % 16));
    return c;
}

void ExpectNoOverlap(const RecordingCanvas& c, const std::string& what) {
    const std::vector<TextBox> boxes = c.TextBoxes();
    EXPECT_GE(boxes.size(), 2u) << what;
    for (const TextBox& b : boxes)
        EXPECT_TRUE(b.x2 > b.x1 && b.y2 > b.y1) << what << ": " << b.text << " has no size";
    for (const std::string& pair : c.OverlappingTexts()) ADD_FAILURE() << what << ": " << pair;
    // And every label on the chart: none runs off its foot or edge (21 years of labels did).
    const RecordedOp scale = c.Of(OpKind::SetScale).back();
    const double left = scale.x1, right = scale.x1 + scale.x2;
    const double low = std::min(scale.y1, scale.y1 + scale.y2),
                 high = std::max(scale.y1, scale.y1 + scale.y2);
    const double slack = 1e-9 * (right - left + high - low);
    for (const TextBox& b : boxes)
        EXPECT_TRUE(b.x1 >= left - slack && b.x2 <= right + slack && b.y1 >= low - slack &&
                    b.y2 <= high + slack)
            << what << ": '" << b.text << "' off the chart";
}

struct Log {
    const char* name;
    std::string path;
};

const Log kLogs[] = {{"Ann", std::string(RW_EXAMPLE_DATA) + "/RIDELOG1.LIB"},
                     {"Ben", std::string(RW_EXAMPLE_DATA) + "/RIDELOG2.LIB"},
                     {"21 years", std::string(RW_TEST_DATA) + "/ridelog/YEARS21.LIB"}};

TEST(ChartLabels, RideLogChartsSmallLargeAndPrinted) {
    const Settings settings = ExampleSettings();
    for (const Log& log : kLogs) {
        const std::vector<std::string> lines = ListOf(log.path);
        ASSERT_FALSE(lines.empty()) << log.path;
        for (const double size : kSizes) {
            const std::string at = std::string(log.name) + " at " + std::to_string(size) + " pt";
            // The small charts: a third of a 1366 x 768 window's height beside the list.
            RecordingCanvas cumulative = Device(450, 230), weekly = Device(450, 230);
            cumulative.SetFont("Arial", size, false, 0);
            weekly.SetFont("Arial", size, false, 0);
            DrawCumulativeChart(cumulative, lines, Colours());
            DrawWeeklyChart(weekly, lines, Colours());
            ExpectNoOverlap(cumulative, at + " small cumulative");
            ExpectNoOverlap(weekly, at + " small weekly");
            for (int n = 1; n <= 3; ++n) {
                ChartLook look;
                look.size = size;
                look.titleSize = 1.5 * size;
                RecordingCanvas big = Device(1366, 740);
                DrawBigChart(big, n, lines, Colours(), look);
                ExpectNoOverlap(big, at + " large chart " + std::to_string(n));
            }
        }
        for (int n = 1; n <= 3; ++n) {
            RecordingCanvas page = Device(10 * 300, 7.5 * 300, 300);
            Print_Log(page, n, lines, Colours(), PageStyleOf(settings, 1.25, "12/14/26"));
            ExpectNoOverlap(page, std::string(log.name) + " printed chart " + std::to_string(n));
        }
    }
}

TEST(ChartLabels, CalculationChartsOfTheExampleBikes) {
    const Settings settings = ExampleSettings();
    ASSERT_GE(settings.Bike_count, 1);
    for (int bike = 0; bike <= settings.Bike_count; ++bike) {
        CalcState st = NewCalculator(settings);
        ASSERT_FALSE(SelectBike(st, settings, bike));
        for (const double size : kSizes) {
            const std::string at = "bike " + std::to_string(bike) + " at " + std::to_string(size) + " pt";
            st.Chart1_Valid = st.Chart2_Valid = false;  // drawn whole, not only the markers
            RecordingCanvas grade = Device(560, 330), cadence = Device(560, 330);
            DrawSpeedGradeChart(grade, st, {"Arial", size, false, 0});
            DrawSpeedCadenceChart(cadence, st, {"Arial", size, false, 0});
            ExpectNoOverlap(grade, at + " small grade chart");
            ExpectNoOverlap(cadence, at + " small gears chart");
            for (int n = 1; n <= (bike == 0 ? 1 : 2); ++n) {  // any bike has no gears chart
                RecordingCanvas big = Device(1366, 740);
                DrawBigChart(big, n, st, ScreenChartStyle(settings, size, size));
                ExpectNoOverlap(big, at + " large chart " + std::to_string(n));
            }
        }
        for (int n = 1; n <= (bike == 0 ? 1 : 2); ++n) {
            RecordingCanvas page = Device(10 * 300, 7.5 * 300, 300);
            DrawBigChart(page, n, st, PrintedChartStyle(settings, 1.25));
            ExpectNoOverlap(page, "bike " + std::to_string(bike) + " printed chart " + std::to_string(n));
        }
    }
}

}  // namespace
