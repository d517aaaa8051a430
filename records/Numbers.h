#pragma once
// Numeric rules shared by the records: rounding of amounts and saturating integer arithmetic.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace numbers {

// Clamps any real (NaN gives 0) into the int range without undefined behaviour.
inline int saturateToInt(double v) {
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// A double amount becomes an integer the way the game always does it: narrowed to single
// precision, then rounded to the nearest integer with halves to even, saturated to the int range.
inline int roundToInt(double v) {
    if (std::isnan(v))
        return 0;
    // Far beyond the int range the narrowing would not matter; clamp first so that it is defined.
    if (std::fabs(v) > 1e12)
        return saturateToInt(v);
    const float f = static_cast<float>(v);
    return saturateToInt(std::nearbyint(static_cast<double>(f)));
}

// Halves-to-even rounding of a single-precision value.
inline int roundFloat(float f) {
    return roundToInt(static_cast<double>(f));
}

inline int satAdd(int a, int b) {
    const int64_t r = static_cast<int64_t>(a) + b;
    return saturateToInt(static_cast<double>(r));
}

inline int satMul(int a, int b) {
    const int64_t r = static_cast<int64_t>(a) * b;
    return saturateToInt(static_cast<double>(r));
}

// The part of `amount` that a count now at `held` can still take without saturating, never below
// 0: what moves when nothing may be lost to saturation.
inline int roomFor(int held, int amount) {
    const int room = std::numeric_limits<int>::max() - std::max(held, 0);
    return std::max(0, std::min(amount, room));
}

}  // namespace numbers
