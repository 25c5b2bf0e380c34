#include "game/core/tweening/ab_canvas_fader.h"

#include <cmath>

#include "game/core/tweening/tween_clock.h"
#include "game/core/tweening/tween_ext.h"
#include "game/core/update/update_system.h"

namespace Tweening {

void ABCanvasFader::Describe(engine::assets::TypeDescription<ABCanvasFader>& d) {
  d.Field("_aState", &ABCanvasFader::_aState)
      .Field("_bState", &ABCanvasFader::_bState)
      .Field("_enableGOOnA", &ABCanvasFader::_enableGOOnA)
      .Field("_disableGOOnA", &ABCanvasFader::_disableGOOnA)
      .Field("_enableInteractivityOnA", &ABCanvasFader::_enableInteractivityOnA)
      .Field("_disableInteractivityOnA", &ABCanvasFader::_disableInteractivityOnA)
      .Field("_blockStateA", &ABCanvasFader::_blockStateA)
      .Field("_enableGOOnB", &ABCanvasFader::_enableGOOnB)
      .Field("_disableGOOnB", &ABCanvasFader::_disableGOOnB)
      .Field("_enableInteractivityOnB", &ABCanvasFader::_enableInteractivityOnB)
      .Field("_disableInteractivityOnB", &ABCanvasFader::_disableInteractivityOnB)
      .Field("_blockStateB", &ABCanvasFader::_blockStateB)
      .Field("_delayBeforeA", &ABCanvasFader::_delayBeforeA)
      .Field("_delayBeforeB", &ABCanvasFader::_delayBeforeB)
      .Field("_tweenType", &ABCanvasFader::_tweenType, &TweenExt::NumberTypeProblem)
      .Field("_durationSpeedToA", &ABCanvasFader::_durationSpeedToA)
      .Field("_durationSpeedToB", &ABCanvasFader::_durationSpeedToB)
      .Field("_tolerance", &ABCanvasFader::_tolerance)
      .Field("_ignoreUpdateTimeScale", &ABCanvasFader::_ignoreUpdateTimeScale)
      .Field("_cgGO", &ABCanvasFader::_cgGO)
      .Field("_cg", &ABCanvasFader::_cg)
      .Field("CurrentState", &ABCanvasFader::_currentState);
}

// The values fill `Side` by position; reordering its neighbouring bools would swap settings
// without a compile error.
ABCanvasFader::Side ABCanvasFader::SideOf(ABState state) const {
  if (state == ABState::AState) {
    return {_aState,
            _enableGOOnA,
            _disableGOOnA,
            _enableInteractivityOnA,
            _disableInteractivityOnA,
            _blockStateA,
            _delayBeforeA,
            _durationSpeedToA};
  }
  return {_bState,
          _enableGOOnB,
          _disableGOOnB,
          _enableInteractivityOnB,
          _disableInteractivityOnB,
          _blockStateB,
          _delayBeforeB,
          _durationSpeedToB};
}

void ABCanvasFader::BeginFade(ABState state) {
  const Side side = SideOf(state);
  const Side other = SideOf(state == ABState::AState ? ABState::BState : ABState::AState);
  // Only switching on happens here. `_disableGOOnA` and `_disableGOOnB` wait for `Arrive`, since
  // an inactive object would hide the fade.
  if (side.enableGO && _cgGO) _cgGO->SetActive(true);
  if (engine::ui::CanvasGroup* group = _cg.Get()) {
    if (side.enableInteractivity) group->SetInteractable(true);
    // Off comes last here but on comes last in `Arrive`, so with both flags set the group ignores
    // input during the fade and accepts it afterwards.
    if (side.disableInteractivity) group->SetInteractable(false);
    group->SetBlocksRaycasts(side.block);
    // With the default opacities, calling `DoB` while the group is at 0.6 drops it to 0 before it
    // rises to 1.
    group->SetAlpha(other.alpha);
  }
  _delay = side.delay;
  _durationSpeed = side.durationSpeed;
  // `_delay` holds the updates back, while this start time measures progress: at time 5 with a 0.5
  // delay it is 5.5, so a 0.3 second `Lerp` has t = 0.5 at 5.65.
  _startTime = TweenerClock{_ignoreUpdateTimeScale}.Now() + _delay;
  _nextState = state;
  // Target, delay and duration are fixed from here on, but `Arrive` reads the side's switches
  // afresh.
  _destAlpha = side.alpha;
  BeginMove();
}

void ABCanvasFader::DoA() {
  BeginFade(ABState::AState);
}

void ABCanvasFader::DoB() {
  BeginFade(ABState::BState);
}

void ABCanvasFader::Arrive(ABState state) {
  const Side side = SideOf(state);
  if (_cgGO) {
    if (side.enableGO) _cgGO->SetActive(true);
    // Off comes after on, so the object ends inactive if both flags are set.
    if (side.disableGO) _cgGO->SetActive(false);
  }
  if (engine::ui::CanvasGroup* group = _cg.Get()) {
    if (side.disableInteractivity) group->SetInteractable(false);
    if (side.enableInteractivity) group->SetInteractable(true);
  }
  // `AReached` and `BReached` are left to `OnSystemUpdate`, which keeps the force calls free of
  // them.
  SetCurrentState(state);
}

void ABCanvasFader::ForceA() {
  if (_cg) _cg->SetAlpha(_aState);
  Arrive(ABState::AState);
}

void ABCanvasFader::ForceB() {
  if (_cg) _cg->SetAlpha(_bState);
  Arrive(ABState::BState);
}

void ABCanvasFader::OnSystemUpdate(float deltaTime) {
  const TweenerClock clock{_ignoreUpdateTimeScale};
  const float delta = clock.Delta(deltaTime);
  _delay -= delta;
  if (_delay > 0.0f) return;
  engine::ui::CanvasGroup* group = _cg.Get();
  if (group == nullptr) {
    Stop();
    return;
  }
  const bool byStep = _tweenType == TweenType::MoveTowards;
  // For `MoveTowards` this is the opacity step of one frame (speed 2 and delta 0.02 give 0.04);
  // otherwise it is the share of the duration gone by, or 1 for a zero duration.
  const float t =
      byStep ? _durationSpeed * delta
             : (_durationSpeed > 0.0f ? (clock.Now() - _startTime) / _durationSpeed : 1.0f);
  // Blending starts from the current opacity, so a `Lerp` runs ahead of a straight line: from 0 to
  // 1, t = 0.5 gives 0.5, then t = 0.75 gives 0.875.
  group->SetAlpha(TweenExt::DoOperation(_tweenType, group->Alpha(), _destAlpha, t));
  OnTween.OnNext();
  // The opacity decides the end, not t, so a `Lerp` can finish before its duration is over.
  if (std::abs(group->Alpha() - _destAlpha) > _tolerance) return;
  // Stopping comes before the signal so that a handler can start the next fade without having it
  // stopped here.
  Stop();
  Arrive(_nextState);
  (_nextState == ABState::AState ? AReached : BReached).OnNext();
}

}  // namespace Tweening
