/*
 * Ffix writes a number right-aligned into a field named by a code: "Iw" for a whole number w wide,
 * or "Fw.d" for w wide with d decimals. It returns empty text when the code is not one it knows,
 * the value does not fit the width, or the value is not finite. CaseNameOf names each table case
 * after its value and code. The other tests count the known codes and compare the digits with
 * printf.
 */
#include "common/ffix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "case_names.h"

namespace {

struct FfixCase {
    double value;
    const char* code;
    const char* expected;
};

class FfixTable : public ::testing::TestWithParam<FfixCase> {};

TEST_P(FfixTable, FormatsRightAlignedOrEmpty) {
    const FfixCase& c = GetParam();
    EXPECT_EQ(Ffix(c.value, c.code), c.expected) << c.value << " " << c.code;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FfixTable,
    ::testing::Values(FfixCase{7, "I3", "  7"}, FfixCase{-3.14159, "F6.2", " -3.14"},
                      FfixCase{0.25, "F5.3", "0.250"}, FfixCase{12.7, "F4.0", " 13."},
                      FfixCase{0.0125, "F6.4", "0.0125"}, FfixCase{1234, "I3", ""},
                      // edge cases
                      FfixCase{0, "I3", "  0"}, FfixCase{0, "F4.2", "0.00"}, FfixCase{-0.5, "F4.2", ""},
                      FfixCase{99999, "I5", "99999"}, FfixCase{100000, "I5", ""},
                      FfixCase{2.5, "F4.0", "  3."}, FfixCase{-2.5, "F4.0", " -3."},
                      FfixCase{1.5, "F3.1", ""},
                      // file columns as the data files use them
                      FfixCase{58.7, "F8.1", "    58.7"}, FfixCase{4253, "F8.0", "   4253."},
                      FfixCase{-37, "I5", "  -37"}, FfixCase{9999, "I5", " 9999"},
                      FfixCase{122.0417, "F8.4", "122.0417"}, FfixCase{37.5, "F7.4", "37.5000"},
                      FfixCase{2.675, "F5.2", " 2.68"}, FfixCase{-0.004, "F5.2", " 0.00"},
                      FfixCase{0.4, "I1", "0"}, FfixCase{1234567890, "I10", "1234567890"}),
    [](const auto& k) { return CaseNameOf(k.param.value, k.param.code); });

TEST(Ffix, WholeCodeTableHasFortyThreeCodes) {
    int known = 0;
    // This tries 12 "I" codes and 120 "F" codes, formatting zero with each one, and counts a code
    // as known when the result is not empty.
    for (int w = 1; w <= 12; ++w) {
        if (!Ffix(0, "I" + std::to_string(w)).empty()) ++known;
        for (int d = 0; d <= 9; ++d)
            if (!Ffix(0, "F" + std::to_string(w) + "." + std::to_string(d)).empty()) ++known;
    }
    EXPECT_EQ(known, 43);
    // Codes are matched exactly: lower case, a trailing space, I0 and I11 are all refused.
    for (const char* missing : {"F7.5", "F10.4", "F3.1", "f6.2", "I11", "I0", "F6.2 ", "", "X4"})
        EXPECT_EQ(Ffix(1, missing), "") << missing;
}

TEST(Ffix, ResultHasTheCodeWidthAndOneLeadingZero) {
    EXPECT_EQ(Ffix(0.5, "F4.1"), " 0.5");
    // 0.5 rounds up to "1." and is padded to the full width of six.
    EXPECT_EQ(Ffix(0.5, "F6.0"), "    1.");
    EXPECT_EQ(Ffix(123.456, "F10.3"), "   123.456");
}

TEST(Ffix, NotANumberGivesEmptyText) {
    // NaN and infinity both give empty text, whatever the code.
    EXPECT_EQ(Ffix(std::nan(""), "F6.2"), "");
    EXPECT_EQ(Ffix(HUGE_VAL, "I4"), "");
}

// The digits are written without printf: across a sweep of every column layout's values they must be
// what printf writes (no value of the sweep lies near a half, where the two round differently).
TEST(Ffix, DigitsAreThoseOfPrintfAcrossASweep) {
    char want[64];
    // This steps by 7 from -120000 to 120000 and checks three layouts for each value. For F8.0,
    // values ending in five tenths are moved by 0.1 so that none lies on a half; printf's "%7.0f"
    // plus a point stands for the F8.0 field.
    for (int k = -120000; k <= 120000; k += 7) {
        std::snprintf(want, sizeof want, "%8.2f", k / 100.0);
        ASSERT_EQ(Ffix(k / 100.0, "F8.2"), want) << k;
        std::snprintf(want, sizeof want, "%9.5f", k / 100000.0);
        ASSERT_EQ(Ffix(k / 100000.0, "F9.5"), want) << k;
        std::snprintf(want, sizeof want, "%7.0f.", k / 10.0 + (k % 10 == 5 || k % 10 == -5 ? 0.1 : 0.0));
        ASSERT_EQ(Ffix(k / 10.0 + (k % 10 == 5 || k % 10 == -5 ? 0.1 : 0.0), "F8.0"), want) << k;
    }
    for (long long v : {0LL, 9LL, 10LL, -10LL, 1000000000LL, 999999999LL, -99999999LL}) {
        // The I10 checks include the full ten digits of 1000000000 and a negative value.
        std::snprintf(want, sizeof want, "%10lld", v);
        EXPECT_EQ(Ffix(static_cast<double>(v), "I10"), want) << v;
    }
}

}  // namespace
