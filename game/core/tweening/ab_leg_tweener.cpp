/*
 * Times legs towards A or B, leaving the effect to `Apply` and the length to `LegDuration`. `DoA`
 * and `DoB` refill the loop count and start a leg; updates wait out its delay, pass progress up to
 * 1 to `Apply`, and then turn round or finish.
 */
#include "game/core/tweening/ab_leg_tweener.h"

#include <algorithm>

#include "game/core/tweening/tween_clock.h"

namespace Tweening {

void ABLegTweener::Describe(engine::assets::TypeDescription<ABLegTweener>& d) {
  d.Field("_delayBeforeA", &ABLegTweener::_delayBeforeA)
      .Field("_delayBeforeB", &ABLegTweener::_delayBeforeB)
      .Field("_loop", &ABLegTweener::_loop)
      .Field("_infiniteLoop", &ABLegTweener::_infiniteLoop)
      .Field("_loopCount", &ABLegTweener::_loopCount)
      .Field("_ignoreUpdateTimeScale", &ABLegTweener::_ignoreUpdateTimeScale)
      .Field("CurrentState", &ABLegTweener::_currentState);
}

void ABLegTweener::StartLeg(bool toA) {
  _toA = toA;
  _delayTimer = toA ? _delayBeforeA : _delayBeforeB;
  _startTime = TweenerClock{_ignoreUpdateTimeScale}.Now() + _delayTimer;
  // Applying progress 0 at once shows the leg's starting point during the delay.
  Apply(toA, 0.0f);
}

void ABLegTweener::DoA() {
  // Refilled here and not in `StartLeg`, which also runs at each turn and would keep the count
  // from running out.
  _loopsLeft = _loopCount;
  StartLeg(true);
  BeginMove();
}

void ABLegTweener::DoB() {
  _loopsLeft = _loopCount;
  StartLeg(false);
  BeginMove();
}

void ABLegTweener::Force(bool toA) {
  Apply(toA, 1.0f);
  Reach(toA ? ABState::AState : ABState::BState);
}

void ABLegTweener::ForceA() {
  Force(true);
}

void ABLegTweener::ForceB() {
  Force(false);
}

void ABLegTweener::OnSystemUpdate(float deltaTime) {
  const TweenerClock clock{_ignoreUpdateTimeScale};
  _delayTimer -= clock.Delta(deltaTime);
  if (_delayTimer > 0.0f) return;
  const float duration = LegDuration(_toA);
  const float t = duration > 0.0f ? (clock.Now() - _startTime) / duration : 1.0f;
  // Only `Apply` gets the capped value; a late frame with t = 1.2 still shows exactly the end.
  Apply(_toA, std::min(t, 1.0f));
  OnTween.OnNext();
  if (t < 1.0f) return;
  // The count is of turns, not legs: `DoB` with `_loopCount` 2 runs to B, A and B again.
  // `_infiniteLoop` has no effect without `_loop`.
  const bool turn = _loop && (_infiniteLoop || _loopsLeft > 0);
  if (turn && !_infiniteLoop) --_loopsLeft;
  if (ArriveAndMaybeTurn(_toA ? ABState::AState : ABState::BState, turn)) StartLeg(!_toA);
}

}  // namespace Tweening
