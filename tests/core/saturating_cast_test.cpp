/*
 * Checks SaturatingCast from double: values in range are cut toward zero, values beyond the target
 * type's range or infinite clamp to its limit, and NaN gives 0.
 */
#include "common/saturating_cast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(SaturatingCast, CutsTowardZeroInsideTheRangeAndSaturatesOutside) {
    constexpr double kTwo63 = 9223372036854775808.0;
    const long kMax = std::numeric_limits<long>::max(), kMin = std::numeric_limits<long>::min();
    EXPECT_EQ(SaturatingCast<long>(2.9), 2);
    EXPECT_EQ(SaturatingCast<long>(-2.9), -2);
    EXPECT_EQ(SaturatingCast<long>(kTwo63), kMax);
    // Doubles just below 2^63 are 1024 apart, so this value converts exactly rather than
    // saturating.
    EXPECT_EQ(SaturatingCast<long>(kTwo63 - 1024),
              static_cast<long>(kTwo63 - 1024));  // the last double below
    EXPECT_EQ(SaturatingCast<long>(-kTwo63), kMin);
    EXPECT_EQ(SaturatingCast<long>(-1e300), kMin);
    EXPECT_EQ(SaturatingCast<long>(std::numeric_limits<double>::infinity()), kMax);
    EXPECT_EQ(SaturatingCast<long>(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(SaturatingCast<int16_t>(32767.9), 32767);
    EXPECT_EQ(SaturatingCast<int16_t>(40000.0), 32767);
    // -32768.5 cuts toward zero to -32768, which is in range, so it does not saturate.
    EXPECT_EQ(SaturatingCast<int16_t>(-32768.5), -32768);
    EXPECT_EQ(SaturatingCast<int>(-3e9), std::numeric_limits<int>::min());
}
