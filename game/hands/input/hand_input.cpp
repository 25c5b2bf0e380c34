/*
 * Follows one finger on a touch area from press to release and turns it into taps, a hold state
 * and a drag value. A press stores the event, its time and its place; `Update` then refreshes the
 * position from the live touch and derives the drag. Each way the tracking ends runs through
 * `Release`, while clicks arrive as separate events and do not depend on the tracked finger.
 */
#include "game/hands/input/hand_input.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/services/app_events.h"

namespace UI::Control {

void HandInput::Describe(engine::assets::TypeDescription<HandInput>& d) {
  d.Field("_rectTransform", &HandInput::_rectTransform)
      .Field("_maxClickDuration", &HandInput::_maxClickDuration);
}

void HandInput::Awake() {
  using engine::services::AppEvents;
  BindToLifetime(AppEvents::PauseChanged.Subscribe([this](bool paused) {
    if (paused) Release();
  }));
  BindToLifetime(AppEvents::FocusChanged.Subscribe([this](bool focused) {
    if (!focused) Release();
  }));
}

void HandInput::OnDisable() {
  Release();
}

engine::ui::RectTransform* HandInput::Area() const {
  if (_rectTransform) return _rectTransform.Get();
  return GetGameObject().GetComponent<engine::ui::RectTransform>();
}

engine::Vector2 HandInput::PointerPosition() const {
  if (!_pointer) return engine::Vector2(0.0f);
  if (const auto* input = engine::input::InputSystem::Current()) {
    // The live touch comes first because the stored position is refreshed only in `Update` and can
    // lag behind it.
    if (const engine::input::Touch* touch = input->FindTouch(_pointer->pointerId))
      return touch->position;
  }
  return _pointer->position;
}

bool HandInput::HasPointer() const {
  if (!_pointer) return false;
  if (engine::Time::GameTime() - _pressTime > _maxClickDuration) return true;
  const engine::Vector2 moved = PointerPosition() - _pointer->pressPosition;
  // Squared distance, so 1e-10 stands for a move of 0.00001: under the default limit of 0.15 s, a
  // still finger held for 0.05 s gives false, and one that has moved by 1 gives true.
  return glm::dot(moved, moved) >= 1e-10f;
}

engine::Vector2 HandInput::PosNormalizedByWidth() const {
  const engine::ui::RectTransform* area = Area();
  if (!_pointer || area == nullptr) return engine::Vector2(0.0f);
  const float width = area->ScreenRect().Width();
  return width != 0.0f ? PointerPosition() / width : engine::Vector2(0.0f);
}

void HandInput::OnPointerDown(const engine::ui::PointerEventData& data) {
  if (_pointer) return;
  _pointer = data;
  _pressTime = engine::Time::GameTime();
  const engine::ui::RectTransform* area = Area();
  _pressPos = area != nullptr ? area->ScreenToLocal(data.position) : data.position;
}

void HandInput::OnPointerUp(const engine::ui::PointerEventData& data) {
  if (_pointer && _pointer->pointerId == data.pointerId) Release();
}

void HandInput::OnPointerClick(const engine::ui::PointerEventData& data) {
  // Timed from the event's own press: a click forwarded by another screen comes from a press
  // this area never saw.
  if (engine::Time::GameTime() - data.pressTime <= _maxClickDuration) Click.OnNext(data.position);
}

void HandInput::Release() {
  if (!_pointer) return;
  // Read before the reset, since `PointerPosition` gives zero without a pointer. Clearing before
  // `PointerUp` fires means a subscriber already sees no finger, and a nested `Release` does
  // nothing.
  const engine::Vector2 at = PointerPosition();
  _pointer.reset();
  PointerUp.OnNext(at);
}

void HandInput::Update() {
  if (!_pointer) return;
  const auto* input = engine::input::InputSystem::Current();
  const engine::input::Touch* touch =
      input != nullptr ? input->FindTouch(_pointer->pointerId) : nullptr;
  if (touch == nullptr || !touch->IsDown()) {
    if (touch != nullptr) _pointer->position = touch->position;
    Release();
    return;
  }
  _pointer->position = touch->position;
  const engine::ui::RectTransform* area = Area();
  if (!HasPointer() || area == nullptr) return;
  const float width = area->Size().x;
  if (width == 0.0f) return;
  // Both components are divided by the width, so equal moves across and up give equal values: on
  // an area 400 wide, a drag of (200, 100) gives (0.5, 0.25).
  const engine::Vector2 drag = (area->ScreenToLocal(touch->position) - _pressPos) / width;
  _normDrag = glm::clamp(drag, engine::Vector2(-1.0f), engine::Vector2(1.0f));
}

}  // namespace UI::Control
