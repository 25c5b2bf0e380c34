/*
 * Slides an object between two world points by elapsed time rather than by speed. `StartLeg`
 * records the start position and start time, and `OnSystemUpdate` derives the position from them
 * each frame, so no per-frame error builds up. `PointOf` supplies the end point to both the timed
 * moves and the forced jumps.
 */
#include "game/core/tweening/ab_mover.h"

#include "game/core/tweening/tween_clock.h"
#include "game/core/tweening/tween_ext.h"

namespace Tweening {

engine::Vector3 ABMover::PointOf(bool a) const {
  const engine::Transform* point = (a ? _pointA : _pointB).Get();
  // A missing marker is replaced by the object's own current position; the offset is still added.
  const engine::Vector3 base = point != nullptr ? point->Position() : GetTransform().Position();
  return base + (a ? PointAOffset : PointBOffset);
}

void ABMover::StartLeg(bool toA) {
  _toA = toA;
  // A leg begun midway starts from where the object is and still takes the full `_duration`.
  _from = GetTransform().Position();
  _startTime = TweenerClock{_ignoreTimeScale}.Now();
}

void ABMover::SetDirection(ABState state) {
  state == ABState::AState ? DoA() : DoB();
}

void ABMover::DoA() {
  StartLeg(true);
  BeginMove();
}

void ABMover::DoB() {
  StartLeg(false);
  BeginMove();
}

void ABMover::ForceA() {
  GetTransform().SetPosition(PointOf(true));
  Reach(ABState::AState);
}

void ABMover::ForceB() {
  GetTransform().SetPosition(PointOf(false));
  Reach(ABState::BState);
}

void ABMover::OnEnable() {
  if (_autoRun) DoB();
}

void ABMover::OnSystemUpdate(float) {
  const float elapsed = TweenerClock{_ignoreTimeScale}.Now() - _startTime;
  // With a duration of 2, 0.5 seconds in gives t = 0.25. A duration of zero or less gives 1, which
  // arrives on the first update and avoids dividing by zero.
  const float t = _duration > 0.0f ? elapsed / _duration : 1.0f;
  // The start stays fixed for the leg, while the end is worked out each frame and follows a moving
  // marker.
  GetTransform().SetPosition(TweenExt::DoOperation(TweenType::Lerp, _from, PointOf(_toA), t));
  OnTween.OnNext();
  if (t < 1.0f) return;
  if (ArriveAndMaybeTurn(_toA ? ABState::AState : ABState::BState, _loop)) StartLeg(!_toA);
}

void ABMover::Describe(engine::assets::TypeDescription<ABMover>& d) {
  d.Field("_pointA", &ABMover::_pointA)
      .Field("_pointB", &ABMover::_pointB)
      .Field("_autoRun", &ABMover::_autoRun)
      .Field("_loop", &ABMover::_loop)
      .Field("_duration", &ABMover::_duration)
      .Field("_ignoreTimeScale", &ABMover::_ignoreTimeScale)
      .Field("PointAOffset", &ABMover::PointAOffset)
      .Field("PointBOffset", &ABMover::PointBOffset)
      .Field("CurrentState", &ABMover::_currentState);
}

}  // namespace Tweening
