// The numbers behind the calculation charts: power curves, gear lines inside the shifting band, and
// lines cut at the chart's edges.
#include "calc/calc_charts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/bikes.h"
#include "calc/calculator.h"
#include "common/settings.h"

namespace {

GearSelection BikeGears(const std::string& front, const std::string& rear) {
    Bike b;
    b.Front_gears = front;
    b.Rear_gears = rear;
    GearSelection g;
    EXPECT_FALSE(StoredBikeGears(b, g));
    return g;
}

TEST(CalcChartCurves, PowerCurvesRunThroughTheSteadySpeedAtEveryGrade) {
    const CalcState c = NewCalculator(Settings{});
    // The default calculation (100 lb-mph on the flat) lies on the 100 curve.
    EXPECT_NEAR(CurveSpeed(c.v, 0, 100), 16.45, 0.01);
    for (int power : kChartPowers) {
        const ChartLine curve = PowerCurve(c.v, power);
        ASSERT_EQ(curve.size(), 31u);
        for (size_t i = 0; i < curve.size(); ++i) {
            const double grade = -15 + static_cast<double>(i);
            EXPECT_EQ(curve[i].y, grade);
            EXPECT_DOUBLE_EQ(curve[i].x, std::log10(CurveSpeed(c.v, grade, power)));
            // Slower uphill; the top speed holds the descents.
            if (i > 0 && grade > -5) {
                EXPECT_LT(curve[i].x, curve[i - 1].x) << power << " " << grade;
            }
        }
    }
    // A heavier rider is slower on a climb.
    CalcValues heavy = c.v;
    heavy[kQRiderWeight] = 250;
    EXPECT_LT(CurveSpeed(heavy, 8, 150), CurveSpeed(c.v, 8, 150));
}

TEST(CalcChartCurves, GearLinesLeaveOutTheCrossChainedEnds) {
    const GearSelection g = BikeGears("39,52", "12,14,16,19,22,26");
    const std::vector<GearLine> lines = GearLines(g, 27, 2);
    ASSERT_EQ(lines.size(), 10u);
    for (const GearLine& l : lines) {
        EXPECT_FALSE(l.front == 39 && l.rear == 12);
        EXPECT_FALSE(l.front == 52 && l.rear == 26);
    }
    // Chainring by chainring, sprockets from the largest.
    EXPECT_EQ(lines.front().front, 39);
    EXPECT_EQ(lines.front().rear, 26);
    EXPECT_EQ(lines.back().front, 52);
    EXPECT_EQ(lines.back().rear, 12);
    // The lowest gear starts at the first speed whatever its cadence; the highest runs on to 50 mph.
    EXPECT_TRUE(lines.front().lowest);
    EXPECT_DOUBLE_EQ(lines.front().pieces.front().front().x, std::log10(2.0));
    EXPECT_TRUE(lines.back().highest);
    EXPECT_DOUBLE_EQ(lines.back().pieces.back().back().x, std::log10(50.0));
    // Any bike has no gear lines.
    EXPECT_TRUE(GearLines(AnyBikeGears(), 27, 2).empty());
}

TEST(CalcChartCurves, AGearLineStaysInsideTheBandAndStartsOnItsEdge) {
    // A 70-inch gear turns 48 times a minute at 10 mph, below the band of 70 to 90: it enters later.
    const GearSelection g = BikeGears("10,70,100", "27");
    EXPECT_NEAR(ChartCadence(10, 70), 48.0, 0.05);
    const std::vector<GearLine> lines = GearLines(g, 27, 2);
    ASSERT_EQ(lines.size(), 3u);
    const GearLine& middle = lines[1];
    ASSERT_EQ(middle.front, 70);
    ASSERT_FALSE(middle.lowest || middle.highest);
    ASSERT_EQ(middle.pieces.size(), 1u);
    const ChartLine& piece = middle.pieces.front();
    EXPECT_GT(piece.front().x, 1.0);
    EXPECT_NEAR(piece.front().y, WantedCadence(std::pow(10, piece.front().x)) - 10, 0.5);
    EXPECT_NEAR(piece.back().y, WantedCadence(std::pow(10, piece.back().x)) + 10, 0.5);
    for (size_t i = 1; i + 1 < piece.size(); ++i)
        EXPECT_LE(std::fabs(piece[i].y - WantedCadence(std::pow(10, piece[i].x))), 10) << i;
}

struct ClipCase {
    const char* name;
    ChartLine line;
    std::vector<ChartLine> pieces;
};

TEST(CalcChartCurves, LinesAreCutAtTheEdges) {
    const ChartRange r{0, 10, 0, 10};
    const ClipCase cases[] = {
        {"inside", {{1, 1}, {2, 2}, {3, 1}}, {{{1, 1}, {2, 2}, {3, 1}}}},
        {"from the left", {{-2, 2}, {2, 6}, {4, 6}}, {{{0, 4}, {2, 6}, {4, 6}}}},
        {"out over the top and back", {{1, 8}, {3, 12}, {5, 8}}, {{{1, 8}, {2, 10}}, {{4, 10}, {5, 8}}}},
        {"outside", {{-3, -3}, {-1, -1}}, {}},
    };
    for (const ClipCase& k : cases) {
        const std::vector<ChartLine> got = ClipToRange(k.line, r);
        ASSERT_EQ(got.size(), k.pieces.size()) << k.name;
        for (size_t i = 0; i < got.size(); ++i) {
            ASSERT_EQ(got[i].size(), k.pieces[i].size()) << k.name;
            for (size_t j = 0; j < got[i].size(); ++j) {
                EXPECT_NEAR(got[i][j].x, k.pieces[i][j].x, 1e-9) << k.name;
                EXPECT_NEAR(got[i][j].y, k.pieces[i][j].y, 1e-9) << k.name;
            }
        }
    }
}

}  // namespace
