#pragma once

#include <cstdint>

namespace engine {

// The engine's one random generator. Every random draw of the game goes through it, in the order
// the game's rules give, so a run started with the same seed plays the same.
//
// - `Range(int min, int max)`: min <= n < max (the upper bound is excluded); `Range(n, n)` is n;
//   with min > max the bounds swap roles: max < n <= min.
// - `Range(float min, float max)` and `Value()`: both bounds included.
class Random {
 public:
  static void InitState(std::uint64_t seed);

  static int Range(int min, int max);
  static float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  static float Value();
  // 32 uniform bits; the source of every other draw.
  static std::uint32_t NextBits();
};

}  // namespace engine
