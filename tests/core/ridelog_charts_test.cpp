// The numbers behind the ride log charts: days, weeks, year colours and the miles axes.
#include <gtest/gtest.h>

#include "common/numtext.h"
#include "ridelog/ride_charts.h"
#include "ridelog/ride_list.h"
#include "ridelog/ride_print_text.h"
#include "ridelog/ridelog_file.h"

namespace {

// Chart and print functions take the list form of a line: the file line with the three-character
// pace code put before the description.
std::string Line(const char* fileLine) {
    return Ride_Line(ReadRideLine(fileLine));
}

TEST(RideCharts, DaysAndWeeks) {
    // The year is the two-digit prefix of the date, so "07" gives 7.
    const ChartRide r = ChartRideOf(Line("070415 M  42.5  2300. 15.2 Hills"));
    EXPECT_EQ(r.year, 7);
    EXPECT_EQ(r.bike, "M");
    EXPECT_FLOAT_EQ(r.feet, 2300);
    // March 1 is day 31+29+1 = 61 in 2008 and 31+28+1 = 60 in 2007.
    EXPECT_EQ(DayOfYear(ChartRideOf(Line("080301 R  10.0     0. 12.0 x"))), 61);  // year divisible by 4
    EXPECT_EQ(DayOfYear(ChartRideOf(Line("070301 R  10.0     0. 12.0 x"))), 60);
    // Jan 6 (day 6) falls in week 1 and Jan 7 (day 7) in week 2. Every case here agrees with day/7
    // + 1, capped at 52.
    EXPECT_EQ(WeekOfYear(DayOfYear(ChartRideOf(Line("070106 R  10.0     0. 12.0 x")))), 1);
    EXPECT_EQ(WeekOfYear(DayOfYear(ChartRideOf(Line("070107 R  10.0     0. 12.0 x")))), 2);
    // Month 15 gives the result of December: 334 + 5 = 339 in 2007.
    EXPECT_EQ(DayOfYear(ChartRideOf(Line("071505 R  10.0     0. 12.0 hand-edited month"))), 339);
    // The year's last days stay in the charts' 52 weeks, a hand-edited day in its month.
    struct Case {
        const char* date;
        int day, week;
    };
    // Day 99 of December gives the year's last day, 365, and day 0 gives day 1. Days 364–366 would
    // be week 53 but are held at 52.
    const Case cases[] = {{"071229", 363, 52}, {"071230", 364, 52}, {"071231", 365, 52},
                          {"081231", 366, 52}, {"071299", 365, 52}, {"070100", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        const int day =
            DayOfYear(ChartRideOf(Line((std::string(c.date) + " R  10.0     0. 12.0 x").c_str())));
        EXPECT_EQ(day, c.day);
        EXPECT_EQ(WeekOfYear(day), c.week);
    }
}

TEST(RideCharts, YearColoursLastYearLightRed) {
    const std::vector<std::string> lines{
        Line("050101 R  10.0     0. 12.0 a"), Line("060101 R  10.0     0. 12.0 b"),
        Line("070101 R  10.0     0. 12.0 c"), Line("050101 R  10.0     0. 12.0 d"),
        Line("070101 R  10.0     0. 12.0 e")};
    // Colours follow runs of consecutive lines with the same year. The newest year gets 0, and
    // every other run gets its position: a is run 1, b run 2, d run 4.
    EXPECT_EQ(YearColours(lines), (std::vector<int>{1, 2, 0, 4, 0}));
    // A single line is of the newest year, so it gets 0.
    EXPECT_EQ(YearColours({lines[0]}), std::vector<int>{0});
    std::vector<std::string> many;
    for (int y = 10; y < 31; ++y)
        many.push_back(Line((std::to_string(y) + "0101 R  10.0     0. 12.0 x").c_str()));
    // Years 10–30 make 21 one-line runs, and run 19 gets colour 1, so the cycle has 18 colours.
    EXPECT_EQ(YearColours(many)[18], 1);  // the 19th group starts the colours again
}

TEST(RideCharts, MilesAxes) {
    std::vector<std::string> lines;
    for (int i = 0; i < 20; ++i) lines.push_back(Line("070601 R 100.0     0. 15.0 x"));
    // Twenty 100-mile rides total exactly 2000, which stays on the 2000 axis.
    EXPECT_EQ(CumulativeScale(lines).ymax, 2000);  // exactly 2000
    EXPECT_EQ(WeeklyScale(lines).ymax, 600);       // all in one week
    lines.push_back(Line("070901 R   0.5     0. 15.0 x"));
    // Half a mile over 2000 moves the cumulative axis up to 4000, marked every 200.
    EXPECT_EQ(CumulativeScale(lines).ymax, 4000);
    EXPECT_EQ(CumulativeScale(lines).step, 200);
    EXPECT_EQ(WeeklyScale({Line("070601 R 201.0     0. 15.0 x")}).step, 25);
    EXPECT_EQ(WeeklyScale({}).ymax, 240);
}

// x is feet per mile (4000/40 = 100) and y is speed. The mountain bike's point sits 2 mph higher
// than the same road ride. A 4.9 mph ride or one with zero miles gets no point.
TEST(RideCharts, PacePointsAndTheNearestRide) {
    const struct {
        const char* line;
        bool placed;
        double x, y;
    } cases[] = {
        {"070415 R  40.0  4000. 14.0 road", true, 100, 14},
        {"070415 M  40.0  4000. 14.0 mountain", true, 100, 16},
        {"070415 R  40.0  4000.  4.9 too slow", false, 0, 0},
        {"070415 R   0.0   500. 12.0 hand-edited, no miles", false, 0, 0},
    };
    for (const auto& c : cases) {
        double x = 0, y = 0;
        EXPECT_EQ(PacePoint(ChartRideOf(Line(c.line)), x, y), c.placed) << c.line;
        if (!c.placed) continue;
        EXPECT_DOUBLE_EQ(x, c.x) << c.line;
        EXPECT_DOUBLE_EQ(y, c.y) << c.line;
    }
    const std::vector<std::string> lines{Line(cases[2].line), Line(cases[0].line), Line(cases[1].line),
                                         Line("070416 R  40.0  4000. 14.0 same place")};
    // (99, 15.8) lies nearest the mountain ride at (100, 16), index 2.
    EXPECT_EQ(NearestPaceLine(lines, 99, 15.8), 2);
    EXPECT_EQ(NearestPaceLine(lines, 100, 14), 1);      // the first of equally near ones
    EXPECT_EQ(NearestPaceLine({lines[0]}, 50, 10), 0);  // none placed: the first line
    EXPECT_EQ(NearestPaceLine({}, 50, 10), -1);
}

TEST(RidePrintText, ListingLinesAndPages) {
    // The ratio "54." is 2300/42.5 ≈ 54.1 feet per mile. Columns 28–30 of the list line hold the
    // pace code.
    EXPECT_EQ(ListingPrintLine(Line("070415 R  42.5  2300. 15.2 Hills")),
              "     070415    42.5     2300.   15.2    54.   " +
                  Columns(Line("070415 R  42.5  2300. 15.2 Hills"), 28, 30) + "  Hills");
    // No miles: the ratio is left blank and the line keeps its columns.
    const std::string none = ListingPrintLine(Line("070416 R   0.0   500. 12.0 no distance"));
    // Columns 37–43 are where the ratio goes, kept as spaces so the description stays aligned.
    EXPECT_EQ(none.substr(37, 7), std::string(7, ' '));
    EXPECT_EQ(none.substr(none.size() - 11), "no distance");
    EXPECT_EQ(ListingRidesPerPage(60), 56);
    EXPECT_EQ(ListingHeading("Ann")[0], "    Listing of Rides for Ann");
}

// The description column starts at 51 characters; on a page of 75 it has 24 a line.
TEST(RidePrintText, LongDescriptionsGoOnUnderTheirColumn) {
    // The head holds date, miles, feet, speed, ratio and the pace code "MB". Continuation lines
    // replace it with 51 spaces.
    const std::string head = "     070415    42.5     2300.   15.2    54.   MB   ";
    const std::string under(51, ' ');
    struct Case {
        const char* desc;
        int width;
        std::vector<std::string> tails;  // the description part of each printed line
    };
    // At width 75, words wrap at spaces into 24-character pieces. A word longer than that is cut
    // at 24 ("Averyveryveryverylongwor"). An empty description still prints one line.
    const Case cases[] = {
        {"Hills", 75, {"Hills"}},
        {"exactly twenty-four cha", 75, {"exactly twenty-four cha"}},
        {"Big climbing day: out Sandpiper Boulevard, home by Dell Drive",
         75,
         {"Big climbing day: out", "Sandpiper Boulevard,", "home by Dell Drive"}},
        {"Averyveryveryverylongwordwithoutbreaks end",
         75,
         {"Averyveryveryverylongwor", "dwithoutbreaks end"}},
        {"", 75, {""}},
        // A page too narrow for a column of its own keeps the line whole.
        {"Big climbing day: out Sandpiper Boulevard", 55, {"Big climbing day: out Sandpiper Boulevard"}},
        {"Big climbing day: out Sandpiper Boulevard", -1, {"Big climbing day: out Sandpiper Boulevard"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.desc) + " " + std::to_string(c.width));
        const std::string line = Line((std::string("070415 R  42.5  2300. 15.2 ") + c.desc).c_str());
        const std::vector<std::string> printed = ListingPrintLines(line, c.width);
        ASSERT_EQ(printed.size(), c.tails.size());
        for (size_t i = 0; i < printed.size(); ++i) {
            EXPECT_EQ(printed[i].substr(0, 51), i == 0 ? head : under);
            EXPECT_EQ(printed[i].substr(51), c.tails[i]);
            // Widths of 55 or less keep the description on one line, so only wider pages are held
            // to their width.
            if (c.width > 55) {
                EXPECT_LE(printed[i].size(), static_cast<size_t>(c.width));
            }
        }
    }
}

}  // namespace
