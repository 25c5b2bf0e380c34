#include "game/core/tweening/ab_curve_rotator_z.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "game/core/tweening/tween_ext.h"

namespace Tweening {

// `leaving` is set whatever the state was: `DoA` while already at A marks B and turns from 1 back
// to 0.
void ABCurveRotatorZ::Begin(ABState leaving, float delay, float from, float to) {
  SetCurrentState(leaving);
  _startTime = engine::Time::GameTime() + delay;
  _startValue = from;
  _destValue = to;
  BeginMove();
}

void ABCurveRotatorZ::DoA() {
  Begin(ABState::BState, _delayBeforeA, 1.0f, 0.0f);
}

void ABCurveRotatorZ::DoB() {
  Begin(ABState::AState, _delayBeforeB, 0.0f, 1.0f);
}

void ABCurveRotatorZ::ForceA() {
  SetCurrentState(ABState::AState);
  Apply(0.0f);
}

void ABCurveRotatorZ::ForceB() {
  SetCurrentState(ABState::BState);
  Apply(1.0f);
}

void ABCurveRotatorZ::Apply(float v) {
  if (engine::Transform* target = _target.Get()) {
    // With the default curve and angle, v = 1 gives 35 degrees, converted to the radians glm
    // expects. The rotation is built from this angle alone, not added to the present one.
    const float angle = glm::radians(_curve.Evaluate(v) * _maxAngle);
    target->SetRotation(glm::angleAxis(angle, engine::Axis::Forward));
  }
}

void ABCurveRotatorZ::OnSystemUpdate(float) {
  // Negative during the delay, yet `Apply` and `OnTween` still run on those frames.
  const float elapsed = engine::Time::GameTime() - _startTime;
  // A zero-length move arrives on its first frame after its delay.
  const float t = _duration > 0.0f ? elapsed / _duration : (elapsed >= 0.0f ? 1.0f : 0.0f);
  Apply(TweenExt::DoOperation(_tweenType, _startValue, _destValue, t));
  OnTween.OnNext();
  if (t < 1.0f) return;
  Stop();
  Reach(CurrentState() == ABState::BState ? ABState::AState : ABState::BState);
  Complete.OnNext();
}

void ABCurveRotatorZ::Describe(engine::assets::TypeDescription<ABCurveRotatorZ>& d) {
  d.Field("_target", &ABCurveRotatorZ::_target)
      .Field("_curve", &ABCurveRotatorZ::_curve)
      .Field("_maxAngle", &ABCurveRotatorZ::_maxAngle)
      .Field("_tweenType", &ABCurveRotatorZ::_tweenType, &TweenExt::NumberTypeProblem)
      .Field("_delayBeforeA", &ABCurveRotatorZ::_delayBeforeA)
      .Field("_delayBeforeB", &ABCurveRotatorZ::_delayBeforeB)
      .Field("_duration", &ABCurveRotatorZ::_duration)
      .Field("CurrentState", &ABCurveRotatorZ::_currentState);
}

}  // namespace Tweening
