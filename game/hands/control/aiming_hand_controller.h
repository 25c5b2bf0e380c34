#pragma once

#include <optional>
#include <string>

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/update/updatables.h"
#include "game/hands/control/aim.h"
#include "game/hands/control/hand.h"
#include "game/hands/control/hand_controller.h"
#include "game/hands/control/hand_motion.h"
#include "game/hands/input/hand_input.h"

namespace Hands {

// What the aim and the aim-and-tap controllers share: while a finger is held on the drag area
// and the weapon is ready, each physics step moves the aim point by the drag since the press
// (`_aimSensitivity` aim-box units per rectangle width), slides the hand toward it within the
// move limits, points it at the aim point and lets it aim; when the finger lifts the aim ends.
//
// It is called in the physics-step pass while control is on and its object is enabled. Turning
// control off, or disabling it, ends an aim in progress (`EndAiming`; turning control off calls
// it even when no aim ran).
class AimingHandController : public HandController, public UpdateSys::IFixedUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<AimingHandController>& d);

  std::optional<std::string> HandId() const override;
  using HandController::SetHandSkin;
  void SetHandSkin(const Skins::HandSkinConfig* config) override;
  void ToggleControl(bool state) override;
  // The hand back to its initial state and the aim point on the hand.
  void ResetAim() override;
  void OnSystemFixedUpdate(float deltaTime) override;

  bool ControlEnabled() const noexcept { return _controlEnabled; }
  bool TakesAim() const noexcept { return _takesAim; }
  // What the player drags on, and the aim box the drag moves.
  const UI::Control::HandInput* DragArea() const { return _handInput.Get(); }
  const Aim* AimBox() const { return _aim.Get(); }
  // The hand, which the controller points at the aim point.
  const AimingHand* PointedHand() const { return DrivenHand(); }

 protected:
  virtual AimingHand* DrivenHand() const = 0;
  // While true the steps do nothing (a tap swing has the hand).
  virtual bool AimPaused() const { return false; }
  // After the hand is pointed at the aim point.
  virtual void AfterPointing(engine::Transform&) {}
  // When control turns on or off, before the steps start or after they stop.
  virtual void OnControlChanged(bool) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Aim* GetAim() const { return _aim.Get(); }
  Motion::MoveLimits Limits() const noexcept { return {_positiveMoveLimit, _negativeMoveLimit}; }
  void EndAim();

 private:
  void PlaceHand(AimingHand& hand, Aim& aim);

  engine::Ref<UI::Control::HandInput> _handInput;
  engine::Ref<Aim> _aim;
  engine::Vector2 _aimSensitivity{9.0f, 6.0f};
  engine::Vector3 _positiveMoveLimit = Motion::MoveLimits{}.positive;
  engine::Vector3 _negativeMoveLimit = Motion::MoveLimits{}.negative;
  bool _takesAim = false;
  bool _controlEnabled = false;
};

}  // namespace Hands
