#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

// Drops the fraction. A number out of range gives the nearest end of the range, and NaN gives 0.
template <std::signed_integral Integer>
constexpr Integer Truncate(double number) {
    using Limits = std::numeric_limits<Integer>;
    if (number != number) return 0;
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(number);
}

constexpr int ToInt(double number) {
    return Truncate<int>(number);
}

constexpr int64_t ToInt64(double number) {
    return Truncate<int64_t>(number);
}

// A sum that stops at the ends of the range.
template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer a, std::type_identity_t<Integer> b) {
    Integer sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}
