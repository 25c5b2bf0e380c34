#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/animation_curve.h"
#include "game/core/tweening/tweener.h"

namespace Tweening {

// Turns a transform about its forward axis between 0 (A) and `_maxAngle` degrees (B), shaped by
// a curve, on the engine's game clock. While a move runs, `CurrentState` names the state it
// left; it changes on arrival, which fires `AReached` or `BReached`, then `Complete`.
class ABCurveRotatorZ : public ABFrameTweener {
 public:
  engine::Ref<engine::Transform> _target;
  engine::tween::AnimationCurve _curve = engine::tween::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float _maxAngle = 35.0f;
  TweenType _tweenType = TweenType::Lerp;
  float _delayBeforeA = 0.0f;
  float _delayBeforeB = 0.0f;
  float _duration = 1.0f;

  void DoA() override;
  void DoB() override;
  void ForceA() override;
  void ForceB() override;
  void OnSystemUpdate(float deltaTime) override;

  static void Describe(engine::assets::TypeDescription<ABCurveRotatorZ>& d);

 private:
  void Begin(ABState leaving, float delay, float from, float to);
  void Apply(float v);

  float _startTime = 0.0f;
  float _startValue = 0.0f;
  float _destValue = 0.0f;
};

}  // namespace Tweening
