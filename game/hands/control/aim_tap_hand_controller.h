#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/subscription.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/render/camera.h"
#include "game/hands/control/aiming_hand_controller.h"
#include "game/hands/input/full_screen_input.h"

namespace Hands {

// The aim-and-tap scheme: holding and dragging aims and attacks as the aim scheme does, and a
// quick tap while the weapon is ready moves the aim point 20 units along the tap's ray (even
// outside the aim box), swings the hand there over `_interpolateHandMovementTime` seconds and
// fires once along the ray. While a swing runs the aim steps do nothing and further taps are
// dropped. The hand is turned by `_rotationOffset` after every pointing.
class AimTapHandController final : public AimingHandController {
 public:
  static void Describe(engine::assets::TypeDescription<AimTapHandController>& d);

  bool InShoot() const noexcept { return _inShoot; }

 protected:
  AimingHand* DrivenHand() const override { return _hand.Get(); }
  bool AimPaused() const override { return _inShoot; }
  void AfterPointing(engine::Transform& hand) override;
  void OnControlChanged(bool state) override;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnClick(engine::Vector2 screenPoint);
  engine::Routine Swing(engine::Ray ray);

  engine::Ref<AimTapHand> _hand;
  engine::Ref<UI::Control::FullScreenInput> _input;
  float _interpolateHandMovementTime = 0.2f;
  engine::Vector3 _rotationOffset{0.0f};
  bool _inShoot = false;
  engine::Ref<engine::render::Camera> _camera;
  engine::CompositeDisposable _events;
};

}  // namespace Hands
