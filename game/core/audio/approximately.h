#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Audio {

// The loose float equality the fades use to tell "reached zero": within a millionth of the larger
// magnitude, or within eight times the smallest positive float of each other.
inline bool Approximately(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                   8.0f * std::numeric_limits<float>::denorm_min());
  return std::abs(b - a) < tolerance;
}

}  // namespace Audio
