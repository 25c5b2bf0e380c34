/*
 * Turns the start and completion signals of one tweener into `DoA` or `DoB` calls on a group,
 * through subscriptions made once on waking.
 */
#include "game/core/tweening/tween_while_tweening.h"

namespace Tweening {

void TweenWhileTweening::Awake() {
  Tweener* events = _eventsTweener.Get();
  // Without a source tweener nothing is subscribed, and one set after waking is not picked up.
  if (events == nullptr) return;
  // The callbacks capture `this`, so the subscriptions must not outlive the component.
  BindToLifetime(events->OnStarted.Subscribe([this] { DriveAll(!_inverted); }));
  BindToLifetime(events->Complete.Subscribe([this] { DriveAll(_inverted); }));
}

void TweenWhileTweening::DriveAll(bool toB) {
  for (const engine::Ref<ABTweener>& tweener : _manipulatedTweeners) {
    // Empty references in the list are skipped.
    if (ABTweener* t = tweener.Get()) toB ? t->DoB() : t->DoA();
  }
}

void TweenWhileTweening::Describe(engine::assets::TypeDescription<TweenWhileTweening>& d) {
  d.Field("_eventsTweener", &TweenWhileTweening::_eventsTweener)
      .Field("_inverted", &TweenWhileTweening::_inverted)
      .Field("_manipulatedTweeners", &TweenWhileTweening::_manipulatedTweeners);
}

}  // namespace Tweening
