#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "game/core/update/updatables.h"

namespace UI {

// Swallows every touch from the moment a level has loaded until the start-up splash has gone,
// then a moment longer (`_delayBeforeDisable`), and then deactivates its object. Without a
// splash the countdown starts in its first frame. `_delayBeforeHiding` is authored data with no
// effect.
class SplashScreenBlocker final : public engine::Component, public UpdateSys::IUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<SplashScreenBlocker>& d);

  void OnSystemUpdate(float deltaTime) override;

  float _delayBeforeDisable = 0.1f;
  bool _delayBeforeHiding = false;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  float _delayTimer = 0.0f;
  bool _countingDown = false;
  bool _updating = false;
};

}  // namespace UI
