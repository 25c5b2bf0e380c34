#pragma once

#include "engine/assets/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "game/core/tweening/tweener.h"

namespace Tweening {

// Fades a canvas group between two opacities, switching its object and its interactivity on the
// way (screens fade in and out with it).
//
// `DoA` (B mirrored): switches the object on if `_enableGOOnA`; interactivity on if
// `_enableInteractivityOnA`, then off if `_disableInteractivityOnA`; touches blocked as
// `_blockStateA` says; the opacity jumps to B's (a fade always starts from the other state), and
// after `_delayBeforeA` it fades to `_aState`: by `Lerp` over `_durationSpeedToA` seconds from
// wherever it is each frame, or by `MoveTowards` at `_durationSpeedToA` per second. Within
// `_tolerance` of it the fade ends: the object on if `_enableGOOnA`, off if `_disableGOOnA`,
// interactivity off if `_disableInteractivityOnA`, on if `_enableInteractivityOnA`, then
// `AReached`. It fires no `Complete`. `ForceA` jumps there with the same switches and no
// signal. The delay counts in the update system's delta, or the engine's frame delta with
// `_ignoreUpdateTimeScale`.
class ABCanvasFader final : public ABFrameTweener {
 public:
  float _aState = 0.0f;
  float _bState = 1.0f;
  bool _enableGOOnA = false;
  bool _disableGOOnA = false;
  bool _enableInteractivityOnA = false;
  bool _disableInteractivityOnA = false;
  bool _blockStateA = false;
  bool _enableGOOnB = false;
  bool _disableGOOnB = false;
  bool _enableInteractivityOnB = false;
  bool _disableInteractivityOnB = false;
  bool _blockStateB = true;
  float _delayBeforeA = 0.0f;
  float _delayBeforeB = 0.0f;
  TweenType _tweenType = TweenType::Lerp;
  float _durationSpeedToA = 0.3f;
  float _durationSpeedToB = 0.3f;
  float _tolerance = 0.001f;
  bool _ignoreUpdateTimeScale = false;
  engine::Ref<engine::GameObject> _cgGO;
  engine::Ref<engine::ui::CanvasGroup> _cg;

  void DoA() override;
  void DoB() override;
  void ForceA() override;
  void ForceB() override;
  void OnSystemUpdate(float deltaTime) override;

  static void Describe(engine::assets::TypeDescription<ABCanvasFader>& d);

 private:
  struct Side {
    float alpha;
    bool enableGO, disableGO, enableInteractivity, disableInteractivity, block;
    float delay, durationSpeed;
  };
  Side SideOf(ABState state) const;
  void BeginFade(ABState state);
  void Arrive(ABState state);

  float _startTime = 0.0f;
  float _destAlpha = 0.0f;
  float _durationSpeed = 0.0f;
  ABState _nextState = ABState::AState;
  float _delay = 0.0f;
};

}  // namespace Tweening
