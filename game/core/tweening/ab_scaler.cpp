#include "game/core/tweening/ab_scaler.h"

#include <algorithm>

#include "game/core/tweening/tween_clock.h"
#include "game/core/tweening/tween_ext.h"

namespace Tweening {

engine::Vector3 ABScaler::Scale() const {
  const engine::Transform* t = _objToScale.Get();
  // With no transform the scale reads as 1 on each axis and `SetScale` does nothing, while the
  // leg's timing still runs.
  return t != nullptr ? t->LocalScale() : engine::Vector3(1.0f);
}

void ABScaler::SetScale(const engine::Vector3& scale) {
  if (engine::Transform* t = _objToScale.Get()) t->SetLocalScale(scale);
}

void ABScaler::SetScaleA(const engine::Vector3& scale) {
  _scaleA = scale;
  // On the way to B the value is only stored, to be picked up by the next `StartLeg` toward A.
  if (_isRunning && _aScale) {
    _destScale = scale;
    _startScale = Scale();
  }
}

void ABScaler::SetScaleB(const engine::Vector3& scale) {
  _scaleB = scale;
  if (_isRunning && _bScale) {
    _destScale = scale;
    _startScale = Scale();
  }
}

void ABScaler::StartLeg(bool toA) {
  _aScale = toA;
  _bScale = !toA;
  _destScale = toA ? _scaleA : _scaleB;
  // Timed legs start from the other state's scale, not the current one, so a leg begun midway
  // jumps there first. `MoveTowards` steps from the current scale and ignores this.
  _startScale = toA ? _scaleB : _scaleA;
  _scaleDuration = toA ? _durationToA : _durationToB;
  _delayTimer = toA ? _delayBeforeA : _delayBeforeB;
  // The delay is added so that progress starts at 0 when the wait ends: with delay 0.5 and
  // duration 2, progress 1.5 seconds after the call is (1.5 - 0.5) / 2 = 0.5.
  _startTime = TweenerClock{_ignoreUpdateTimeScale}.Now() + _delayTimer;
}

void ABScaler::DoA() {
  // Refilled here and not in `StartLeg`, which also runs at each turn of a loop and would make a
  // counted loop endless.
  _loopsLeft = _loopCount;
  StartLeg(true);
  BeginMove();
}

void ABScaler::DoB() {
  _loopsLeft = _loopCount;
  StartLeg(false);
  BeginMove();
}

void ABScaler::ForceA() {
  SetScale(_scaleA);
  Reach(ABState::AState);
}

void ABScaler::ForceB() {
  SetScale(_scaleB);
  Reach(ABState::BState);
}

void ABScaler::MoveTowardsDirectly(const engine::Vector3& to, float maxDelta) {
  SetScale(TweenExt::MoveTowards(Scale(), to, maxDelta));
}

void ABScaler::OnSystemUpdate(float deltaTime) {
  const TweenerClock clock{_ignoreUpdateTimeScale};
  const float d = clock.Delta(deltaTime);
  _delayTimer -= d;
  if (_delayTimer > 0.0f) return;

  const bool byStep = _tweenType == TweenType::MoveTowards;
  // For `MoveTowards` this is the largest change allowed this frame, with `_scaleDuration` as a
  // speed: 0.02 s at 2 gives 0.04. For the other types it is the fraction of the leg done.
  const float t =
      byStep ? d * _scaleDuration
             : (_scaleDuration > 0.0f ? (clock.Now() - _startTime) / _scaleDuration : 1.0f);
  engine::Vector3 scale;
  if (_tweenType == TweenType::CustomCurve) {
    // The curve's value becomes the scale on all three axes; the start and destination scales play
    // no part.
    scale = engine::Vector3(_customCurve.Evaluate(t));
  } else if (byStep) {
    scale = TweenExt::MoveTowards(Scale(), _destScale, t);
  } else {
    scale = TweenExt::DoOperation(_tweenType, _startScale, _destScale, t);
  }
  // Keeps each axis from going below zero, whatever the curve or tween type returns.
  scale = glm::max(scale, engine::Vector3(0.0f));
  SetScale(scale);
  OnTween.OnNext();

  const auto within = [&](const engine::Vector3& target) {
    const engine::Vector3 offset = scale - target;
    // Compares squared lengths, so the default of 0.1 accepts a distance of about 0.32.
    return glm::dot(offset, offset) <= _sqrTolerance;
  };
  const bool toA = _aScale;
  if (!_loop) {
    if (t < 1.0f && !(byStep && within(_destScale))) return;
    // Stopping comes first, so a listener that starts a new move from the arrival signal does not
    // have it stopped afterwards.
    Stop();
    Reach(toA ? ABState::AState : ABState::BState);
    return;
  }
  const bool arrived = t >= 1.0f || (byStep && within(toA ? _scaleA : _scaleB));
  if (!arrived) return;
  (toA ? AReached : BReached).OnNext();
  StartLeg(!toA);
  if (_infiniteLoop) return;
  // With `_loopCount` 2, the first arrival leaves 1, the second leaves 0 and the third stops, so
  // three legs run in all.
  if (_loopsLeft > 0) {
    --_loopsLeft;
  } else {
    UpdateSys::UpdateSystem::StopUpdate(*this);
  }
}

void ABScaler::Describe(engine::assets::TypeDescription<ABScaler>& d) {
  d.Field("_scaleA", &ABScaler::_scaleA)
      .Field("_scaleB", &ABScaler::_scaleB)
      .Field("_tweenType", &ABScaler::_tweenType,
             // A scaler plays its custom curve itself.
             [](const TweenType& type) {
               return type == TweenType::CustomCurve ? std::string()
                                                     : TweenExt::VectorTypeProblem(type);
             })
      .Field("_customCurve", &ABScaler::_customCurve)
      .Field("_objToScale", &ABScaler::_objToScale)
      .Field("_loop", &ABScaler::_loop)
      .Field("_infiniteLoop", &ABScaler::_infiniteLoop)
      .Field("_loopCount", &ABScaler::_loopCount)
      .Field("_durationToA", &ABScaler::_durationToA)
      .Field("_durationToB", &ABScaler::_durationToB)
      .Field("_tolerance", &ABScaler::_tolerance)
      .Field("_sqrTolerance", &ABScaler::_sqrTolerance)
      .Field("_delayBeforeA", &ABScaler::_delayBeforeA)
      .Field("_delayBeforeB", &ABScaler::_delayBeforeB)
      .Field("_ignoreUpdateTimeScale", &ABScaler::_ignoreUpdateTimeScale)
      .Field("CurrentState", &ABScaler::_currentState);
}

}  // namespace Tweening
