#pragma once

#include <algorithm>
#include <limits>

namespace Enemies {

// One of an enemy's power gauges, filled by a hand from 0 to 1. Some kill the enemy at a level
// (`fatal`); some drain by `reduceSpeed` a second once `reduceDelay` seconds have passed since
// they last rose.
struct PowerGauge {
  static constexpr float kNeverFatal = std::numeric_limits<float>::infinity();

  float level = 0.0f;
  float fatal = kNeverFatal;
  float reduceSpeed = 0.0f;
  float reduceDelay = 0.0f;
  float rose = 0.0f;  // game time of the last rise

  // Stores `p` clamped to [0, 1]; returns the level stored.
  float Set(float p) noexcept {
    level = std::clamp(p, 0.0f, 1.0f);
    return level;
  }
  void RoseAt(float now) noexcept { rose = now; }
  bool IsFatal() const noexcept { return level >= fatal; }
  // Something is left and the delay since the last rise is over.
  bool Drains(float now) const noexcept { return now >= rose + reduceDelay && level > 0.0f; }
  // The level after draining for `dt` seconds, for the setter to clamp.
  float Drained(float dt) const noexcept { return level - reduceSpeed * dt; }
};

}  // namespace Enemies
