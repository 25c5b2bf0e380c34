#include "apps/spellpath/autoplay/aim_steering.h"

#include <algorithm>
#include <cmath>

namespace Autoplay {

namespace {

constexpr float kMinGain = 0.02f;
constexpr float kMaxGain = 3.0f;
// The aim moves only on physics steps and answers a drag a frame or two late, so a slow
// approach has to last a few frames before the gain grows.
constexpr int kLagFrames = 4;

// How far from the head towards the chest a throw may be aimed, as a share of the way.
constexpr float kThrowDrop = 0.5f;
constexpr float kThrowJitter = 6.0f;

}  // namespace

engine::Vector2 ThrowPoint(const SeenEnemy& enemy, BotRandom& random) {
  const engine::Vector2 spot = glm::mix(enemy.head, enemy.screen, random.Range(0.0f, kThrowDrop));
  return spot + engine::Vector2(random.Range(-kThrowJitter, kThrowJitter),
                                random.Range(-kThrowJitter, kThrowJitter));
}

engine::Vector2 AimSpot(const SeenEnemy& enemy, float share) {
  return glm::mix(enemy.screen, enemy.head, share);
}

void AimSteering::Reset() {
  const float gain = 0.5f * (x_.gain + y_.gain);
  // What was learnt of the drag holds for the next press of the same hand.
  x_ = Axis{gain};
  y_ = Axis{gain};
}

engine::Vector2 AimSteering::Step(engine::Vector2 aim, engine::Vector2 target) {
  const engine::Vector2 error = target - aim;
  return {x_.Step(error.x), y_.Step(error.y)};
}

float AimSteering::Axis::Step(float error) {
  const float size = std::abs(error);
  if (size < kOnTarget) {
    lastError = error;
    lagging = 0;
    return 0.0f;
  }
  const float last = std::abs(lastError);
  if (lastError * error < 0.0f && last >= kOnTarget) {
    // Overshot: the drag answers more than this gain assumed.
    gain = std::max(gain * 0.6f, kMinGain);
    lagging = 0;
  } else if (last >= kOnTarget && size > 0.85f * last) {
    if (++lagging >= kLagFrames) {
      gain = std::min(gain * 1.25f, kMaxGain);
      lagging = 0;
    }
  } else {
    lagging = 0;
  }
  lastError = error;
  return std::clamp(gain * error, -kMaxStep, kMaxStep);
}

}  // namespace Autoplay
