#include "game/core/utility/c_random.h"

#include <chrono>
#include <climits>
#include <cstdlib>

namespace Utility {

namespace {

constexpr int kBig = INT_MAX;
constexpr int kSeed = 161803398;

// The generator's arithmetic wraps around at 32 bits, as it was published; in C++ signed
// overflow is undefined, so it goes through the unsigned type.
int Wrap(std::int64_t value) {
  return static_cast<int>(static_cast<std::uint32_t>(value));
}

// The generator indexes its table with the signed counters of its published form.
int& At(std::array<int, 56>& table, int index) {
  return table[static_cast<std::size_t>(index)];
}

int TickCount() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return Wrap(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace

// Generators created within the same millisecond get the same seed and so the same sequence.
CRandom::CRandom() : CRandom(TickCount()) {}

CRandom::CRandom(int seed) : _seed(seed) {
  const int subtraction = seed == INT_MIN ? INT_MAX : std::abs(seed);
  int mj = kSeed - subtraction;
  At(_seedArray, 55) = mj;
  int mk = 1;
  for (int i = 1; i < 55; ++i) {
    const int ii = (21 * i) % 55;
    At(_seedArray, ii) = mk;
    mk = Wrap(std::int64_t{mj} - mk);
    if (mk < 0) mk = Wrap(std::int64_t{mk} + kBig);
    mj = At(_seedArray, ii);
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      int& value = At(_seedArray, i);
      value = Wrap(std::int64_t{value} - At(_seedArray, 1 + (i + 30) % 55));
      if (value < 0) value = Wrap(std::int64_t{value} + kBig);
    }
  }
}

int CRandom::InternalSample() {
  int next = _inext + 1;
  if (next >= 56) next = 1;
  int nextp = _inextp + 1;
  if (nextp >= 56) nextp = 1;
  int result = Wrap(std::int64_t{At(_seedArray, next)} - At(_seedArray, nextp));
  if (result == kBig) --result;
  if (result < 0) result = Wrap(std::int64_t{result} + kBig);
  At(_seedArray, next) = result;
  _inext = next;
  _inextp = nextp;
  return result;
}

double CRandom::SampleForLargeRange() {
  int result = InternalSample();
  // The second draw only decides the sign, which doubles the spread; this path therefore uses up
  // two draws.
  if (InternalSample() % 2 == 0) result = -result;
  double d = result;
  d += INT_MAX - 1;
  // The shifted value runs from 0 to 2 * INT_MAX - 2, so the quotient stays below 1.
  d /= 2.0 * INT_MAX - 1;
  return d;
}

int CRandom::Next() {
  return InternalSample();
}

int CRandom::Next(int max) {
  return static_cast<int>(NextDouble() * max);
}

double CRandom::NextDouble() {
  return InternalSample() * (1.0 / kBig);
}

int CRandom::Range(int min, int max) {
  // Taken in 64 bits, because the span from a large negative `min` to a large `max` overflows an
  // int.
  const std::int64_t range = std::int64_t{max} - min;
  const double sample = range <= INT_MAX ? NextDouble() : SampleForLargeRange();
  // Truncation comes before `min` is added, so it rounds down for a negative `min` too: from -5 to
  // 5, a sample of 0.05 gives 0.5, then 0, then -5.
  return static_cast<int>(static_cast<std::int64_t>(sample * static_cast<double>(range)) + min);
}

float CRandom::Range(float min, float max) {
  return static_cast<float>(min + NextDouble() * (static_cast<double>(max) - min));
}

}  // namespace Utility
