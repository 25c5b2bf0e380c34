#pragma once

#include <optional>
#include <string>

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/subscription.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/render/camera.h"
#include "game/hands/control/hand.h"
#include "game/hands/control/hand_controller.h"
#include "game/hands/control/hand_motion.h"
#include "game/hands/input/full_screen_input.h"

namespace Hands {

// The tap scheme: each quick tap while control is on and the weapon is ready swings the hand
// toward the tapped point over `_interpolateHandMovementTime` seconds, then fires once along the
// tap's ray. A tap while a swing runs, or while the weapon is not ready, is dropped, not queued.
//
// A swing runs to its end even when control turns off meanwhile; it dies with the controller's
// object, and disabling the controller clears its mark, so the next tap after a hand switch
// swings again.
class TapHandController final : public HandController {
 public:
  static void Describe(engine::assets::TypeDescription<TapHandController>& d);

  std::optional<std::string> HandId() const override;
  using HandController::SetHandSkin;
  void SetHandSkin(const Skins::HandSkinConfig* config) override;
  void ToggleControl(bool state) override;
  void ResetAim() override {}

  bool ControlEnabled() const noexcept { return _controlEnabled; }
  bool InShoot() const noexcept { return _inShoot; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnClick(engine::Vector2 screenPoint);
  engine::Routine Swing(engine::Ray ray);

  engine::Ref<TapHand> _hand;
  engine::Ref<UI::Control::FullScreenInput> _input;
  engine::Vector3 _rotationOffset{0.0f};
  engine::Vector3 _positiveMoveLimit = Motion::MoveLimits{}.positive;
  engine::Vector3 _negativeMoveLimit = Motion::MoveLimits{}.negative;
  float _interpolateHandMovementTime = 0.2f;
  engine::Ref<engine::render::Camera> _camera;
  engine::CompositeDisposable _events;
  bool _controlEnabled = false;
  bool _inShoot = false;
};

}  // namespace Hands
