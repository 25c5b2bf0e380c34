/*
 * Adds a single tapped shot to the inherited hold-and-drag aiming. A click becomes a ray, the ray
 * places the aim target, and a routine swings the hand before firing along that same ray.
 * `_inShoot` spans the whole swing: it pauses the inherited aim steps and rejects further clicks.
 */
#include "game/hands/control/aim_tap_hand_controller.h"

#include "game/hands/control/tap_shot.h"

namespace Hands {

void AimTapHandController::Describe(engine::assets::TypeDescription<AimTapHandController>& d) {
  d.Inherit<AimingHandController>()
      .Field("_hand", &AimTapHandController::_hand)
      .Field("_input", &AimTapHandController::_input)
      .Field("_interpolateHandMovementTime", &AimTapHandController::_interpolateHandMovementTime)
      .Field("_rotationOffset", &AimTapHandController::_rotationOffset);
}

void AimTapHandController::Awake() {
  AimingHandController::Awake();
  _camera = engine::render::Camera::Main();
}

void AimTapHandController::OnDisable() {
  AimingHandController::OnDisable();
  // The swing routine, if any, ended with this; so does its mark.
  _inShoot = false;
}

void AimTapHandController::OnDestroy() {
  _events.Dispose();
}

void AimTapHandController::AfterPointing(engine::Transform& hand) {
  Motion::RotateBy(hand, _rotationOffset);
}

void AimTapHandController::OnControlChanged(bool state) {
  _events.Dispose();
  if (!state) return;
  _events = engine::CompositeDisposable();
  if (UI::Control::FullScreenInput* input = _input.Get())
    _events.Add(input->Click.Subscribe([this](const engine::Vector2& at) { OnClick(at); }));
}

void AimTapHandController::OnClick(engine::Vector2 screenPoint) {
  AimTapHand* hand = _hand.Get();
  Aim* aim = GetAim();
  // Clicks stay subscribed while the component is disabled, hence the active check. Swing
  // dereferences the hand and the aim, so it relies on the null checks made here.
  if (!IsActiveAndEnabled() || hand == nullptr || aim == nullptr || !hand->WeaponReady() ||
      _inShoot) {
    return;
  }
  const std::optional<engine::Ray> ray = TapRay(_camera, screenPoint, *this);
  if (!ray) return;
  // Marked only once a ray exists, so a tap without a camera doesn't block later ones. The target
  // must move before Swing reads its position.
  _inShoot = true;
  aim->PlaceTargetAt(ray->GetPoint(kTapReach));
  StartRoutine(Swing(*ray));
}

engine::Routine AimTapHandController::Swing(engine::Ray ray) {
  engine::Transform& hand = _hand->GetTransform();
  const Aim& aim = *GetAim();
  const engine::Vector3 targetLocal =
      Motion::HandOffset(aim.GetNormalizedTargetPosition(), Limits());
  co_await Motion::Swing(hand, targetLocal, aim.TargetPosition() - hand.Position(),
                         _interpolateHandMovementTime, _rotationOffset);
  // The hand may have been destroyed during the wait, so it is fetched again.
  if (AimTapHand* tapHand = _hand.Get()) tapHand->Tap(ray);
  _inShoot = false;
}

}  // namespace Hands
