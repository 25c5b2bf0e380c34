#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/core/tweening/scale_animation.h"

namespace UI {

// An attention marker (over a button the player should press): shown with its animation
// playing, or hidden with the animation paused and the component's own object at scale 1.
class Indication final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<Indication>& d);

  void ToggleIndication(bool state);

  engine::Ref<engine::GameObject> _indicator;
  engine::Ref<Tweening::ScaleAnimation> _animation;
};

// Plays its animation while enabled and pauses it while disabled, so that a hidden marker does
// not animate unseen.
class PauseTweenersOnState final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<PauseTweenersOnState>& d);

  engine::Ref<Tweening::ScaleAnimation> _animation;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace UI
