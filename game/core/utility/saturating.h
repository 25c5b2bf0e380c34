#pragma once

#include <concepts>
#include <limits>

namespace Utility {

// a + b, held at the type's bounds instead of wrapping: the profile's counters (coins, kills,
// level numbers) come from a file and from content, so any of them may already sit at the top.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) noexcept {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace Utility
