#include "game/hands/control/aiming_hand_controller.h"

#include "game/core/update/update_system.h"

namespace Hands {

void AimingHandController::Describe(engine::assets::TypeDescription<AimingHandController>& d) {
  d.Inherit<HandController>()
      .Field("_handInput", &AimingHandController::_handInput)
      .Field("_aim", &AimingHandController::_aim)
      .Field("_aimSensitivity", &AimingHandController::_aimSensitivity)
      .Field("_positiveMoveLimit", &AimingHandController::_positiveMoveLimit)
      .Field("_negativeMoveLimit", &AimingHandController::_negativeMoveLimit);
}

std::optional<std::string> AimingHandController::HandId() const {
  if (const AimingHand* hand = DrivenHand()) return hand->Id();
  return std::nullopt;
}

void AimingHandController::SetHandSkin(const Skins::HandSkinConfig* config) {
  if (AimingHand* hand = DrivenHand()) hand->SetSkin(config);
}

void AimingHandController::Awake() {
  ResetAim();
}

// The hand is reset first because the target is then put at the hand's new position, clamped into
// the aim box.
void AimingHandController::ResetAim() {
  AimingHand* hand = DrivenHand();
  if (hand == nullptr) return;
  hand->ResetToInitialState();
  if (Aim* aim = _aim.Get()) aim->SetWorldPosition(hand->GetTransform().Position());
}

void AimingHandController::ToggleControl(bool state) {
  if (state == _controlEnabled) return;
  _controlEnabled = state;
  if (state) {
    OnControlChanged(true);
    UpdateSys::UpdateSystem::StartFixedUpdate(*this);
    return;
  }
  OnControlChanged(false);
  UpdateSys::UpdateSystem::StopFixedUpdate(*this);
  _takesAim = false;
  // The hand is told to end its aim even when none was running (unlike `EndAim`).
  AimingHand* hand = DrivenHand();
  Aim* aim = _aim.Get();
  // `_takesAim` doesn't guard this call, so a hand must accept EndAiming without a matching
  // StartAiming.
  if (hand != nullptr && aim != nullptr) hand->EndAiming(*aim);
}

void AimingHandController::OnEnable() {
  if (_controlEnabled) UpdateSys::UpdateSystem::StartFixedUpdate(*this);
}

void AimingHandController::OnDisable() {
  UpdateSys::UpdateSystem::StopFixedUpdate(*this);
  EndAim();
}

void AimingHandController::EndAim() {
  if (!_takesAim) return;
  _takesAim = false;
  AimingHand* hand = DrivenHand();
  Aim* aim = _aim.Get();
  if (hand != nullptr && aim != nullptr) hand->EndAiming(*aim);
}

void AimingHandController::OnSystemFixedUpdate(float deltaTime) {
  // Returning before the pointer check means a paused step neither continues nor ends an open aim;
  // if the pointer lifts meanwhile, the first step after the pause ends it.
  if (AimPaused()) return;
  AimingHand* hand = DrivenHand();
  Aim* aim = _aim.Get();
  const UI::Control::HandInput* input = _handInput.Get();
  if (hand == nullptr || aim == nullptr || input == nullptr) return;
  if (input->HasPointer() && hand->WeaponReady()) {
    if (!_takesAim) {
      _takesAim = true;
      aim->SaveLocalPos();
      hand->StartAiming(*aim);
    }
    // With the default sensitivity, a drag of (0.1, -0.05) puts the target (0.9, -0.3) from its
    // saved position, before clamping.
    const engine::Vector2 drag = input->NormDrag();
    aim->TranslateFromSavedPos(
        engine::Vector3(drag.x * _aimSensitivity.x, drag.y * _aimSensitivity.y, 0.0f));
    PlaceHand(*hand, *aim);
    hand->TakeAim(*aim, deltaTime);
  } else {
    EndAim();
  }
}

void AimingHandController::PlaceHand(AimingHand& hand, Aim& aim) {
  engine::Transform& t = hand.GetTransform();
  // The slide comes first because the pointing direction is measured from the hand's new position.
  // AfterPointing comes last because PointAlong replaces the rotation.
  t.SetLocalPosition(Motion::HandOffset(aim.GetNormalizedTargetPosition(), Limits()));
  Motion::PointAlong(t, aim.TargetPosition() - t.Position());
  AfterPointing(t);
}

}  // namespace Hands
