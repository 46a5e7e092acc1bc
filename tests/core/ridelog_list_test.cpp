// The ride list: filters by year and keyword, totals, the year and keyword entries.
#include <gtest/gtest.h>

#include "common/file_read.h"
#include "common/settings.h"
#include "ridelog/ride_list.h"
#include "ridelog/ride_year.h"
#include "ridelog/ridelog_file.h"

namespace {

std::vector<Ride> FixtureRides() {
    auto lines = ReadTextLines(RW_TEST_DATA "/ridelog/RIDELOG1.LIB");
    return lines ? ParseRideLogLines(*lines).rides : std::vector<Ride>{};
}

struct FilterCase {
    const char* year;
    const char* keyword;
    std::vector<int> rides;
    const char* totals[3];
};

TEST(RideList, FiltersAndTotals) {
    const std::vector<Ride> rides = FixtureRides();
    ASSERT_EQ(rides.size(), 7u);
    const FilterCase cases[] = {
        {"All",
         "All Rides",
         {1, 2, 3, 4, 5, 6, 7},
         {"7 rides in list.", "135 miles total.", "5800 feet of climbing."}},
        {"2007",
         "All Rides",
         {4, 5, 6, 7},
         {"4 rides in list.", "73 miles total.", "3600 feet of climbing."}},
        // Hills, uphill and HILLY alike.
        {"All", "hill", {1, 3, 4, 6}, {"4 rides in list.", "100 miles total.", "5000 feet of climbing."}},
        // The earlier name of the same year.
        {"1907", "hill", {4, 6}, {"2 rides in list.", "68 miles total.", "3100 feet of climbing."}},
        {"1999", "All Rides", {}, {"0 rides in list.", "0 miles total.", "0 feet of climbing."}},
        {"All", "bike ride", {}, {"0 rides in list.", "0 miles total.", "0 feet of climbing."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.year) + " " + c.keyword);
        const RideListing list = Load_RideLog_List(rides, {c.year, c.keyword});
        EXPECT_EQ(list.List_Ride, c.rides);
        ASSERT_EQ(list.lines.size(), c.rides.size());
        EXPECT_EQ(list.label1, c.totals[0]);
        EXPECT_EQ(list.label2, c.totals[1]);
        EXPECT_EQ(list.label3, c.totals[2]);
    }
}

TEST(RideList, ExactLinesWithTheirPaceCodes) {
    const RideListing list = Load_RideLog_List(FixtureRides(), {});
    EXPECT_EQ(list.lines[0], "060105 R  20.0   400. 14.5  M- Hills north");
    EXPECT_EQ(list.lines[4], "070107 X   5.0     0.  3.5     walk with bike");
    // A hand-edited ride without distance is listed unclassed instead of stopping the list.
    EXPECT_EQ(list.lines[6], "070416 R   0.0   500. 12.0     hand-edited, no distance");
}

TEST(RideList, TotalsRoundToWholeNumbers) {
    Ride a, b;
    a.Miles = 50.3f;
    b.Miles = 49.3f;
    b.Feet = 0.5f;
    EXPECT_EQ(Load_RideLog_List({a, b}, {}).label2, "100 miles total.");
    EXPECT_EQ(Load_RideLog_List({a, b}, {}).label3, "1 feet of climbing.");
}

TEST(RideList, YearEntriesInOrderOfFirstAppearance) {
    std::vector<Ride> rides = FixtureRides();
    rides.push_back(ReadRideLine("050101 R  10.0     0. 12.0 old"));
    rides.push_back(ReadRideLine("070101 R  10.0     0. 12.0 again"));
    EXPECT_EQ(YearEntries(rides), (std::vector<std::string>{"All", "2006", "2007", "2005"}));
    EXPECT_EQ(YearEntries({}), std::vector<std::string>{"All"});
}

TEST(RideList, TwoDigitYearsAroundThePivot) {
    struct Case {
        const char* date;
        const char* label;
    };
    const Case cases[] = {
        {"000101", "2000"},
        {"070415", "2007"},
        {"260601", "2026"},
        {"691231", "2069"},
        {"700101", "1970"},
        {"991231", "1999"},
        // Hand-edited years that are no number keep their characters.
        {"  0415", "19  "},
        {"x70415", "19x7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(YearLabel(c.date), c.label);
        Ride r = ReadRideLine(std::string(c.date) + " R  10.0     0. 12.0 x");
        EXPECT_TRUE(PassesFilter(r, {c.label, "All Rides"}));
    }
    struct Typed {
        const char* year;
        const char* digits;  // nullptr: names no year of a log
    };
    const Typed typed[] = {{"2007", "07"},  {"1907", "07"},    {"1999", "99"},    {"2069", "69"},
                           {"1970", "70"},  {"2070", nullptr}, {"2085", nullptr}, {"1812", nullptr},
                           {"07", nullptr}, {"20O7", nullptr}, {"", nullptr}};
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.year);
        const auto digits = YearDigits(t.year);
        ASSERT_EQ(digits.has_value(), t.digits != nullptr);
        if (digits) {
            EXPECT_EQ(*digits, t.digits);
        }
    }
}

TEST(RideList, KeywordsNewestFirstComparedExactly) {
    Settings s;
    EXPECT_TRUE(Add_Keyword(s, "hill"));
    EXPECT_FALSE(Add_Keyword(s, "hill"));
    EXPECT_TRUE(Add_Keyword(s, "Hill"));  // another keyword: stored ones compare case by case
    EXPECT_EQ(KeywordEntries(s), (std::vector<std::string>{"All Rides", "Hill", "hill"}));
    for (int i = 0; i < 20; ++i) Add_Keyword(s, "k" + std::to_string(i));
    EXPECT_EQ(s.Keyword_Total, 20);
    EXPECT_EQ(s.Keyword[1], "k19");
    EXPECT_EQ(s.Keyword[20], "k0");  // hill and Hill dropped off the end
}

}  // namespace
