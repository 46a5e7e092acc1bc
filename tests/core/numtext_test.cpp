/*
 * Checks how numbers are read from and written to fixed-width text: lenient reading of a leading
 * number, rounding to long that saturates, shortest writing with a sign place, and column cutting,
 * padding and strict integer parsing.
 */
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NumText, ValReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(Val("  12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(Val("-1"), -1);
    EXPECT_DOUBLE_EQ(Val("   4253."), 4253);
    EXPECT_DOUBLE_EQ(Val(""), 0);
    EXPECT_DOUBLE_EQ(Val("abc"), 0);
    // Reading stops at the second point, and a sign parted from its digits by a space gives 0.
    EXPECT_DOUBLE_EQ(Val("1.2.3"), 1.2);
    EXPECT_DOUBLE_EQ(Val(" - 5"), 0);
}

// Exact halves go to the even neighbour, 2.5 to 2 and 3.5 to 4.
TEST(NumText, CIntRoundsHalvesToEven) {
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(2.6), 3);
}

// A number read from a damaged file may be far beyond the range of long: the result saturates.
TEST(NumText, CIntSaturatesBeyondTheRangeOfLong) {
    EXPECT_EQ(CInt(1e30), std::numeric_limits<long>::max());
    EXPECT_EQ(CInt(-1e30), std::numeric_limits<long>::min());
    EXPECT_EQ(CInt(Val("99999999999999999999999")), std::numeric_limits<long>::max());
}

TEST(NumText, StrWritesShortestFormWithSignPlace) {
    EXPECT_EQ(Str(7.5), " 7.5");
    EXPECT_EQ(Str(9.75f), " 9.75");
    EXPECT_EQ(Str(12), " 12");
    EXPECT_EQ(Str(-1), "-1");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(0.1f), " 0.1");
    EXPECT_EQ(Str(1500), " 1500");
    EXPECT_EQ(Str(53), " 53");
}

TEST(NumText, ColumnsAndPadding) {
    // Columns take a 1-based first and last column and stop at the text's end.
    EXPECT_EQ(Columns("STC041,    58.7", 1, 6), "STC041");
    EXPECT_EQ(Columns("abc", 2, 10), "bc");
    EXPECT_EQ(Columns("abc", 5, 10), "");
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    EXPECT_EQ(PadRight("abcdef", 4), "abcd");
    long v = 0;
    // Surrounding spaces are allowed; trailing characters and empty text are rejected.
    EXPECT_TRUE(ParseInt("  -12 ", v));
    EXPECT_EQ(v, -12);
    EXPECT_FALSE(ParseInt("12a", v));
    EXPECT_FALSE(ParseInt("", v));
}
