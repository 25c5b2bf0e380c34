#pragma once

#include "apps/spellpath/autoplay/bot_random.h"
#include "apps/spellpath/autoplay/game_view.h"
#include "engine/math/math.h"

namespace Autoplay {

// Where a player taps to throw at an enemy: at the head, where a hit counts double, but as a hand
// does it, anywhere from there down towards the chest and a few pixels off, a new spot each
// throw. So a level played again is never thrown at the same way twice.
engine::Vector2 ThrowPoint(const SeenEnemy& enemy, BotRandom& random);
// Where a held beam is steered on an enemy: `share` of the way from its chest to its head.
engine::Vector2 AimSpot(const SeenEnemy& enemy, float share);

// Steers a held finger so that where the hand points comes onto a target, the way a player
// watches the beam and drags toward the enemy. How far the aim moves per pixel of drag depends
// on the hand's aim box and the camera, and shows a frame or two late, so each axis learns its
// gain as it goes: it shrinks when the aim overshoots and grows while the aim lags behind.
class AimSteering {
 public:
  // Errors below this many pixels count as on target.
  static constexpr float kOnTarget = 4.0f;
  // The fastest a finger drags, in pixels per frame.
  static constexpr float kMaxStep = 80.0f;

  // A new press: the aim starts from wherever it is.
  void Reset();
  // How far to move the finger this frame, given where the hand points and where it should.
  engine::Vector2 Step(engine::Vector2 aim, engine::Vector2 target);

 private:
  struct Axis {
    float gain = 0.3f;
    float lastError = 0.0f;
    int lagging = 0;  // frames in a row the error hardly shrank

    float Step(float error);
  };

  Axis x_;
  Axis y_;
};

}  // namespace Autoplay
