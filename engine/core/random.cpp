/*
 * Draws the game's random numbers from one shared 128-bit state. A seed is spread over its four
 * words, each draw advances them one step, and the range functions shape the 32 raw bits. Adding
 * or reordering a single draw therefore shifts the draws after it.
 */
#include "engine/core/random.h"

namespace engine {

namespace {

// xoshiro128** with a splitmix64 seeding: small, fast and of good quality for a game.
struct Generator {
  std::uint32_t s[4];

  void Seed(std::uint64_t seed) {
    for (int i = 0; i < 4; i += 2) {
      seed += 0x9e3779b97f4a7c15ULL;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      z ^= z >> 31;
      s[i] = static_cast<std::uint32_t>(z);
      s[i + 1] = static_cast<std::uint32_t>(z >> 32);
    }
  }

  // Needs k from 1 to 31, since k = 0 would shift right by 32, which is undefined.
  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

  std::uint32_t Next() {
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }
};

// Built on first use with a fixed seed, so a run without InitState repeats the same sequence.
Generator& TheGenerator() {
  static Generator generator = [] {
    Generator g{};
    g.Seed(0x5eed);
    return g;
  }();
  return generator;
}

// Uniform in [0, bound) without modulo bias (Lemire's method with rejection).
std::uint32_t Below(std::uint32_t bound) {
  std::uint64_t m = std::uint64_t{TheGenerator().Next()} * bound;
  auto low = static_cast<std::uint32_t>(m);
  if (low < bound) {
    // 2^32 mod bound, the number of low values to reject: for bound 6 it is 4, so 0 to 3 draw
    // again. A bound of 0 never gets here to divide by zero.
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      m = std::uint64_t{TheGenerator().Next()} * bound;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
  TheGenerator().Seed(seed);
}

std::uint32_t Random::NextBits() {
  return TheGenerator().Next();
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  if (min < max) {
    // Subtracting in 64 bits avoids overflow; INT_MIN to INT_MAX gives 2^32 - 1, which still fits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
  }
  // Range(5, 2) has span 3 and returns 3 + (0 to 2), so 3 to 5.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
  return static_cast<int>(max + 1 + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
  return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  return min + Value() * (max - min);
}

}  // namespace engine
