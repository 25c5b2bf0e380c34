#pragma once

#include <cstdint>

namespace Autoplay {

// The autoplay player's own dice, seeded from the run's seed: its choices never draw from the
// game's generator, so they do not change what the game draws. The same seed gives the same
// numbers on every machine. One generator serves the whole run and runs on from level to level:
// a level played again after a loss gets new numbers, so the try differs, while the same seed
// still plays the same whole run.
class BotRandom {
 public:
  explicit BotRandom(std::uint64_t seed) : state_(seed ^ 0x6a09e667f3bcc908ull) {}

  // Uniform in [min, max].
  float Range(float min, float max) { return min + (max - min) * Unit(); }
  // True with probability p.
  bool Chance(float p) { return Unit() < p; }

 private:
  // 24 random bits in [0, 1]: exact in single precision.
  float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }
  // splitmix64
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace Autoplay
