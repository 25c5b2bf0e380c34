/*
 * Turns a click into one delayed shot. OnClick checks the state, gets a ray and starts Swing,
 * which moves the hand and then calls Tap with the ray taken at click time, so camera movement
 * during the swing doesn't change the shot. `_inShoot` is held from the accepted click until after
 * Tap, which keeps swings from overlapping.
 */
#include "game/hands/control/tap_hand_controller.h"

#include <glm/geometric.hpp>

#include "game/hands/control/tap_shot.h"

namespace Hands {

void TapHandController::Describe(engine::assets::TypeDescription<TapHandController>& d) {
  d.Inherit<HandController>()
      .Field("_hand", &TapHandController::_hand)
      .Field("_input", &TapHandController::_input)
      .Field("_rotationOffset", &TapHandController::_rotationOffset)
      .Field("_positiveMoveLimit", &TapHandController::_positiveMoveLimit)
      .Field("_negativeMoveLimit", &TapHandController::_negativeMoveLimit)
      .Field("_interpolateHandMovementTime", &TapHandController::_interpolateHandMovementTime);
}

std::optional<std::string> TapHandController::HandId() const {
  if (const TapHand* hand = _hand.Get()) return hand->Id();
  return std::nullopt;
}

void TapHandController::SetHandSkin(const Skins::HandSkinConfig* config) {
  if (TapHand* hand = _hand.Get()) hand->SetSkin(config);
}

void TapHandController::Awake() {
  _camera = engine::render::Camera::Main();
}

void TapHandController::OnDisable() {
  // The swing routine, if any, ended with this; so does its mark.
  _inShoot = false;
}

void TapHandController::OnDestroy() {
  // The click handler captures this controller, so its subscription must not outlive it.
  _events.Dispose();
}

void TapHandController::ToggleControl(bool state) {
  if (state == _controlEnabled) return;
  _controlEnabled = state;
  _events.Dispose();
  if (!state) return;
  _events = engine::CompositeDisposable();
  if (UI::Control::FullScreenInput* input = _input.Get())
    _events.Add(input->Click.Subscribe([this](const engine::Vector2& at) { OnClick(at); }));
}

void TapHandController::OnClick(engine::Vector2 screenPoint) {
  TapHand* hand = _hand.Get();
  // Disabling doesn't remove the click subscription, so the active check is what drops clicks
  // then. The null check is what lets Swing dereference `_hand`.
  if (!IsActiveAndEnabled() || hand == nullptr || !hand->WeaponReady() || _inShoot) return;
  const std::optional<engine::Ray> ray = TapRay(_camera, screenPoint, *this);
  if (!ray) return;
  // Set after the last early return, so a dropped tap leaves the next one free to fire.
  _inShoot = true;
  StartRoutine(Swing(*ray));
}

engine::Routine TapHandController::Swing(engine::Ray ray) {
  engine::Transform& hand = _hand->GetTransform();
  const engine::Vector3 point = ray.GetPoint(kTapReach);
  const float length = glm::length(point);
  // A point almost at the origin gives a zero direction, and so a zero slide, instead of a
  // division by almost zero.
  const engine::Vector3 direction = length > 1e-5f ? point / length : engine::Vector3(0.0f);
  const engine::Vector3 targetLocal =
      Motion::HandOffset(direction, {_positiveMoveLimit, _negativeMoveLimit});
  co_await Motion::Swing(hand, targetLocal, point - hand.Position(), _interpolateHandMovementTime,
                         _rotationOffset);
  // The hand may be gone after the wait, so it is looked up again; the mark is cleared either way.
  if (TapHand* tapHand = _hand.Get()) tapHand->Tap(ray);
  _inShoot = false;
}

}  // namespace Hands
