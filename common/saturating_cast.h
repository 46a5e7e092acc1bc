#pragma once
#include <cmath>
#include <limits>
#include <type_traits>

// A floating-point value as a signed integer type, cut toward zero as a cast cuts it, but saturating at
// the type's limits (NaN gives 0) where a plain cast of a value out of range is undefined. Numbers read
// from damaged files and quotients of tiny divisors reach such values.
template <typename Int>
Int SaturatingCast(double v) {
    static_assert(std::is_integral_v<Int> && std::is_signed_v<Int>, "a signed integer type");
    constexpr double kMin = static_cast<double>(std::numeric_limits<Int>::min());  // -2^(N-1), exact
    if (std::isnan(v)) return 0;
    if (v >= -kMin) return std::numeric_limits<Int>::max();  // 2^(N-1) and beyond
    if (v < kMin) return std::numeric_limits<Int>::min();
    return static_cast<Int>(v);
}
