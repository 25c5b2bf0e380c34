#include "engine/app/web/web_input.h"

#include <algorithm>

#include "engine/input/input_system.h"

namespace engine::app::web {

namespace {
constexpr int kMouseFinger = 0;
}  // namespace

void WebInput::SetView(Vector2 cssSize, Vector2 screenPixels) {
  css_ = glm::max(cssSize, Vector2(1.0f));
  screen_ = glm::max(screenPixels, Vector2(1.0f));
}

Vector2 WebInput::ToScreen(Vector2 css) const {
  const Vector2 scale = screen_ / css_;
  return {css.x * scale.x, screen_.y - css.y * scale.y};
}

int WebInput::FreeId() const {
  for (int id = 0;; ++id) {
    const bool used =
        (mouseDown_ && id == kMouseFinger) ||
        std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == id; });
    if (!used) return id;
  }
}

const WebInput::Touch* WebInput::Find(long identifier) const {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Touch& t) { return t.identifier == identifier; });
  return it != touches_.end() ? &*it : nullptr;
}

void WebInput::TouchStart(long identifier, Vector2 css, input::InputSystem& input) {
  if (Find(identifier) != nullptr) return;
  const int id = FreeId();
  touches_.push_back({identifier, id});
  input.PressFinger(id, ToScreen(css));
}

void WebInput::TouchMove(long identifier, Vector2 css, input::InputSystem& input) {
  if (const Touch* t = Find(identifier)) input.MoveFinger(t->id, ToScreen(css));
}

void WebInput::TouchEnd(long identifier, Vector2 css, bool cancelled, input::InputSystem& input) {
  const Touch* t = Find(identifier);
  if (t == nullptr) return;
  const int id = t->id;
  if (cancelled) {
    input.CancelFinger(id);
  } else {
    input.MoveFinger(id, ToScreen(css));
    input.LiftFinger(id);
  }
  std::erase_if(touches_, [&](const Touch& each) { return each.id == id; });
}

void WebInput::MouseDown(Vector2 css, input::InputSystem& input) {
  if (mouseDown_ || std::any_of(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return t.id == kMouseFinger; }))
    return;
  mouseDown_ = true;
  input.PressFinger(kMouseFinger, ToScreen(css));
}

void WebInput::MouseMove(Vector2 css, input::InputSystem& input) {
  if (mouseDown_) input.MoveFinger(kMouseFinger, ToScreen(css));
}

void WebInput::MouseUp(Vector2 css, input::InputSystem& input) {
  if (!mouseDown_) return;
  input.MoveFinger(kMouseFinger, ToScreen(css));
  input.LiftFinger(kMouseFinger);
  mouseDown_ = false;
}

void WebInput::CancelAll(input::InputSystem& input) {
  if (mouseDown_) input.CancelFinger(kMouseFinger);
  mouseDown_ = false;
  for (const Touch& t : touches_)
    input.CancelFinger(t.id);
  touches_.clear();
}

}  // namespace engine::app::web
