/*
 * Slides a rectangle's anchored position at a constant speed. `DoA` and `DoB` choose the leg and
 * its delay; each update then counts the delay down, takes one step, and on arrival lets
 * `ArriveAndMaybeTurn` decide whether a leg back begins. The position is read from the rectangle
 * every time, so a leg can start, or be redirected, from anywhere.
 */
#include "game/core/tweening/ab_anchored_mover.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "game/core/tweening/tween_clock.h"

namespace Tweening {

void ABAnchoredMover::Describe(engine::assets::TypeDescription<ABAnchoredMover>& d) {
  d.Field("_rectTransform", &ABAnchoredMover::_rectTransform)
      .Field("_initialA", &ABAnchoredMover::_initialA)
      .Field("_destinationB", &ABAnchoredMover::_destinationB)
      .Field("_movementSpeed", &ABAnchoredMover::_movementSpeed)
      .Field("_tolerance", &ABAnchoredMover::_tolerance)
      .Field("_delayBeforeA", &ABAnchoredMover::_delayBeforeA)
      .Field("_delayBeforeB", &ABAnchoredMover::_delayBeforeB)
      .Field("_loop", &ABAnchoredMover::_loop)
      .Field("_ignoreUpdateTimeScale", &ABAnchoredMover::_ignoreUpdateTimeScale)
      .Field("CurrentState", &ABAnchoredMover::_currentState);
}

engine::ui::RectTransform* ABAnchoredMover::Target() const {
  return _rectTransform ? _rectTransform.Get()
                        : GetGameObject().GetComponent<engine::ui::RectTransform>();
}

void ABAnchoredMover::StartLeg(bool toA) {
  _toA = toA;
  _delayTimer = toA ? _delayBeforeA : _delayBeforeB;
}

void ABAnchoredMover::DoA() {
  StartLeg(true);
  BeginMove();
}

void ABAnchoredMover::DoB() {
  StartLeg(false);
  BeginMove();
}

// The state is reached even when there is no rectangle to place.
void ABAnchoredMover::Force(bool toA) {
  if (engine::ui::RectTransform* rect = Target())
    rect->SetAnchoredPosition(toA ? _initialA : _destinationB);
  Reach(toA ? ABState::AState : ABState::BState);
}

void ABAnchoredMover::ForceA() {
  Force(true);
}

void ABAnchoredMover::ForceB() {
  Force(false);
}

void ABAnchoredMover::OnSystemUpdate(float deltaTime) {
  const float d = TweenerClock{_ignoreUpdateTimeScale}.Delta(deltaTime);
  // With no delay the first update already moves, and the update that ends a delay takes a full
  // step.
  _delayTimer -= d;
  if (_delayTimer > 0.0f) return;
  engine::ui::RectTransform* rect = Target();
  if (rect == nullptr) {
    Stop();
    return;
  }
  const engine::Vector2 target = _toA ? _initialA : _destinationB;
  const engine::Vector2 offset = target - rect->AnchoredPosition();
  const float distance = glm::length(offset);
  const float step = _movementSpeed * d;
  // With distance 10, step 9.6 and tolerance 0.5, the 0.4 left counts as arrival; a step past the
  // target gives a negative rest and arrives too. Otherwise the distance exceeds step plus
  // tolerance, so with neither negative the division below cannot be by zero.
  const bool arrived = distance - step <= _tolerance;
  rect->SetAnchoredPosition(arrived ? target
                                    : rect->AnchoredPosition() + offset * (step / distance));
  OnTween.OnNext();
  if (!arrived) return;
  // The turn only resets direction and delay; `BeginMove` is not called again.
  if (ArriveAndMaybeTurn(_toA ? ABState::AState : ABState::BState, _loop)) StartLeg(!_toA);
}

}  // namespace Tweening
