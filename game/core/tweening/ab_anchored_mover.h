#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tweening/tweener.h"

namespace Tweening {

// Moves a rectangle's anchored position from where it is to `_initialA` (A) or `_destinationB`
// (B) at `_movementSpeed` units per second, after the leg's delay. Within `_tolerance` of the
// target it lands on it, fires `AReached` or `BReached`, and (not looping) stops and fires
// `Complete`; looping, it heads back. The target is its own rectangle unless one is set; time is
// the update system's, or the engine's frame delta with `_ignoreUpdateTimeScale`.
class ABAnchoredMover final : public ABFrameTweener {
 public:
  engine::Ref<engine::ui::RectTransform> _rectTransform;
  engine::Vector2 _initialA{0.0f};
  engine::Vector2 _destinationB{0.0f};
  float _movementSpeed = 1000.0f;
  float _tolerance = 0.5f;
  float _delayBeforeA = 0.0f;
  float _delayBeforeB = 0.0f;
  bool _loop = false;
  bool _ignoreUpdateTimeScale = false;

  void DoA() override;
  void DoB() override;
  void ForceA() override;
  void ForceB() override;
  void OnSystemUpdate(float deltaTime) override;

  static void Describe(engine::assets::TypeDescription<ABAnchoredMover>& d);

 private:
  engine::ui::RectTransform* Target() const;
  void StartLeg(bool toA);
  void Force(bool toA);

  bool _toA = false;
  float _delayTimer = 0.0f;
};

}  // namespace Tweening
