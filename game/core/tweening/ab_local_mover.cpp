/*
 * Walks an object's local position toward one of two markers, a step each update. `DoA` and `DoB`
 * prepare a leg with `StartLeg` (target, drawn speed, delay) and hand over to `BeginMove`;
 * `OnSystemUpdate` then waits out the delay, steps, signals `OnTween` and checks for arrival.
 * `ForceA` and `ForceB` skip the walk.
 */
#include "game/core/tweening/ab_local_mover.h"

#include "engine/core/random.h"
#include "game/core/tweening/tween_clock.h"
#include "game/core/tweening/tween_ext.h"

namespace Tweening {

void ABLocalMover::StartLeg(bool toA) {
  _toA = toA;
  _speed = engine::Random::Range(_minMaxSpeed.x, _minMaxSpeed.y);
  _delayTimer = toA ? _delayBeforeA : _delayBeforeB;
}

void ABLocalMover::SetDirection(ABState state) {
  state == ABState::AState ? DoA() : DoB();
}

void ABLocalMover::DoA() {
  StartLeg(true);
  BeginMove();
}

void ABLocalMover::DoB() {
  StartLeg(false);
  BeginMove();
}

void ABLocalMover::Force(bool toA) {
  // Without a marker the position is left alone, but the state still counts as reached.
  if (const engine::Transform* point = (toA ? _pointA : _pointB).Get())
    GetTransform().SetLocalPosition(point->LocalPosition());
  Reach(toA ? ABState::AState : ABState::BState);
}

void ABLocalMover::ForceA() {
  Force(true);
}

void ABLocalMover::ForceB() {
  Force(false);
}

void ABLocalMover::OnSystemUpdate(float deltaTime) {
  const float d = TweenerClock{_runSeparately}.Delta(deltaTime);
  // The frame that uses up the delay already moves by its whole delta: with a delay of 0.05 and
  // frames of 0.02, the third frame moves.
  _delayTimer -= d;
  if (_delayTimer > 0.0f) return;
  const engine::Transform* point = (_toA ? _pointA : _pointB).Get();
  if (point == nullptr) {
    Stop();
    return;
  }
  // Read anew each frame, so a marker that moves during the leg is followed.
  const engine::Vector3 target = point->LocalPosition();
  const engine::Vector3 moved =
      TweenExt::MoveTowards(GetTransform().LocalPosition(), target, _speed * d);
  GetTransform().SetLocalPosition(moved);
  OnTween.OnNext();
  // Exact comparison: the leg ends only once the step has landed on the target itself.
  if (moved != target) return;
  if (ArriveAndMaybeTurn(_toA ? ABState::AState : ABState::BState, _loop)) StartLeg(!_toA);
}

void ABLocalMover::Describe(engine::assets::TypeDescription<ABLocalMover>& d) {
  d.Field("_pointA", &ABLocalMover::_pointA)
      .Field("_pointB", &ABLocalMover::_pointB)
      .Field("_minMaxSpeed", &ABLocalMover::_minMaxSpeed)
      .Field("_loop", &ABLocalMover::_loop)
      .Field("_runSeparately", &ABLocalMover::_runSeparately)
      .Field("_delayBeforeA", &ABLocalMover::_delayBeforeA)
      .Field("_delayBeforeB", &ABLocalMover::_delayBeforeB)
      .Field("CurrentState", &ABLocalMover::_currentState);
}

}  // namespace Tweening
