/*
 * Turns one held finger into a unit direction and draws the stick to match. A press shows the
 * base, `Update` follows the live touch, and both leave the handle and the direction to
 * `Reposition`. Each ending goes through `Release`, which restores the anchored positions saved in
 * `Awake`.
 */
#include "game/hands/input/joystick.h"

#include <glm/geometric.hpp>

#include "engine/input/input_system.h"
#include "engine/services/app_events.h"

void Joystick::Describe(engine::assets::TypeDescription<Joystick>& d) {
  d.Field("_maxRadius", &Joystick::_maxRadius)
      .Field("_boundToRect", &Joystick::_boundToRect)
      .Field("_root", &Joystick::_root)
      .Field("_rootGO", &Joystick::_rootGO)
      .Field("_boundHandleTo", &Joystick::_boundHandleTo)
      .Field("_handleRoot", &Joystick::_handleRoot);
}

void Joystick::Awake() {
  if (_root) _rootDefaultPos = _root->AnchoredPosition();
  if (_handleRoot) _handleDefaultPos = _handleRoot->AnchoredPosition();
  if (_rootGO) _rootGO->SetActive(false);
  using engine::services::AppEvents;
  BindToLifetime(AppEvents::PauseChanged.Subscribe([this](bool paused) {
    if (paused) Release();
  }));
  BindToLifetime(AppEvents::FocusChanged.Subscribe([this](bool focused) {
    if (!focused) Release();
  }));
}

void Joystick::OnDisable() {
  Release();
}

void Joystick::OnPointerDown(const engine::ui::PointerEventData& data) {
  if (_pointer) return;
  _pointer = data.pointerId;
  _tapHeld = true;
  if (_rootGO) _rootGO->SetActive(true);
  if (_root && _boundToRect) _root->SetLocalPosition(_boundToRect->ScreenToLocal(data.position));
  Reposition(data.position);
}

void Joystick::OnPointerUp(const engine::ui::PointerEventData& data) {
  // An empty `_pointer` equals no id, so a release with nothing held is ignored too.
  if (_pointer == data.pointerId) Release();
}

void Joystick::Update() {
  if (!_pointer) return;
  const auto* input = engine::input::InputSystem::Current();
  const engine::input::Touch* touch = input != nullptr ? input->FindTouch(*_pointer) : nullptr;
  if (touch == nullptr || !touch->IsDown()) {
    Release();
    return;
  }
  Reposition(touch->position);
}

void Joystick::Reposition(engine::Vector2 screenPoint) {
  engine::ui::RectTransform* handle = _handleRoot.Get();
  const engine::ui::RectTransform* centre = _boundHandleTo.Get();
  if (handle == nullptr || centre == nullptr) return;
  // The handle is first put right under the finger so that its offset from the centre can be
  // measured; the last line then moves it to the rim. An offset of (3, 4) has length 5, giving
  // (0.6, 0.8), and with a radius of 75 the handle lands (45, 60) from its rect's centre.
  handle->SetLocalPosition(centre->ScreenToLocal(screenPoint));
  const engine::Vector2 offset = handle->Position() - centre->Position();
  const float length = glm::length(offset);
  // A finger on the centre has no direction, and dividing by a zero length would give NaN.
  _dir = length > 1e-5f ? offset / length : engine::Vector2(0.0f);
  handle->SetLocalPosition(handle->GetRect().Center() + _maxRadius * _dir);
}

void Joystick::Release() {
  if (!_pointer) return;
  _pointer.reset();
  _tapHeld = false;
  _dir = engine::Vector2(0.0f);
  if (_rootGO) _rootGO->SetActive(false);
  if (_root) _root->SetAnchoredPosition(_rootDefaultPos);
  if (_handleRoot) _handleRoot->SetAnchoredPosition(_handleDefaultPos);
}
