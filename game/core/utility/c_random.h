#pragma once

#include <array>
#include <cstdint>

namespace Utility {

// A seeded generator of its own, apart from the engine's: the classic subtractive generator
// (55 values of state, seed constant 161803398, second index 21), so a seed gives the same
// numbers on every machine and in every build.
//
// - `Next()`: 0 <= n < 2147483647.
// - `Next(max)`: 0 <= n < max (for a negative max, max < n <= 0).
// - `NextDouble()`: 0 <= d < 1.
// - `Range(int min, int max)`: min <= n < max; with min > max, max < n <= min; `Range(n, n)` is n.
// - `Range(float min, float max)`: min + `NextDouble()` × (max - min).
class CRandom {
 public:
  // Seeded from the milliseconds since the machine started.
  CRandom();
  explicit CRandom(int seed);

  int Seed() const { return _seed; }

  int Next();
  int Next(int max);
  double NextDouble();
  int Range(int min, int max);
  float Range(float min, float max);

 private:
  int InternalSample();
  // Uniform over the whole span of two ints, for ranges wider than one int holds.
  double SampleForLargeRange();

  int _seed;
  std::array<int, 56> _seedArray{};  // entry 0 is unused
  int _inext = 0;
  int _inextp = 21;
};

}  // namespace Utility
