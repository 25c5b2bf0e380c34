#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "game/core/tweening/tweener.h"

namespace Tweening {

// Moves its own transform's local position to the local position of marker A or B at a speed
// drawn for each leg from `_minMaxSpeed` (x to y, units per second, both included), after the
// leg's delay. On arrival it fires `AReached` or `BReached`; looping, it then heads for the other
// marker, otherwise it stops and fires `Complete`. `_runSeparately` counts in the engine's frame
// delta instead of the update system's scaled one.
class ABLocalMover : public ABFrameTweener {
 public:
  engine::Ref<engine::Transform> _pointA;
  engine::Ref<engine::Transform> _pointB;
  engine::Vector2 _minMaxSpeed{1.0f, 1.0f};
  bool _loop = false;
  bool _runSeparately = false;
  float _delayBeforeA = 0.0f;
  float _delayBeforeB = 0.0f;

  // Heads for the given state's marker (as `DoA` or `DoB`).
  void SetDirection(ABState state);
  void DoA() override;
  void DoB() override;
  void ForceA() override;
  void ForceB() override;
  void OnSystemUpdate(float deltaTime) override;

  static void Describe(engine::assets::TypeDescription<ABLocalMover>& d);

 private:
  void StartLeg(bool toA);
  void Force(bool toA);

  bool _toA = false;
  float _speed = 1.0f;
  float _delayTimer = 0.0f;
};

}  // namespace Tweening
