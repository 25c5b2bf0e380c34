#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine::input {
class InputSystem;
}

namespace engine::app::web {

// Turns the page's touch and mouse events into the game's fingers.
//
// - Each touch is a finger of its own, numbered from the lowest id no finger down uses; the
//   browser's touch identifiers are only kept to know which finger moved or lifted.
// - The mouse (a desktop browser) is finger 0: the left button presses it, moving while held
//   drags it, releasing lifts it. A touch may already hold id 0; the mouse then waits for its
//   next press. Mouse events a browser makes up from touches are dropped by the page's own
//   listeners before they get here (they would press a second finger).
// - Positions come in CSS pixels of the canvas (origin top left) and become screen pixels of
//   the game's screen, origin bottom left.
// - `CancelAll` takes every finger away (the page was hidden or lost focus mid-press).
class WebInput {
 public:
  // The canvas's size in CSS pixels and the game's screen in pixels.
  void SetView(Vector2 cssSize, Vector2 screenPixels);

  void TouchStart(long identifier, Vector2 css, input::InputSystem& input);
  void TouchMove(long identifier, Vector2 css, input::InputSystem& input);
  // A lift, or the browser cancelling the touch (`cancelled`).
  void TouchEnd(long identifier, Vector2 css, bool cancelled, input::InputSystem& input);
  void MouseDown(Vector2 css, input::InputSystem& input);
  void MouseMove(Vector2 css, input::InputSystem& input);
  void MouseUp(Vector2 css, input::InputSystem& input);
  void CancelAll(input::InputSystem& input);

  int FingersDown() const noexcept {
    return static_cast<int>(touches_.size()) + (mouseDown_ ? 1 : 0);
  }

 private:
  struct Touch {
    long identifier;
    int id;
  };
  Vector2 ToScreen(Vector2 css) const;
  int FreeId() const;
  const Touch* Find(long identifier) const;

  Vector2 css_{1.0f};
  Vector2 screen_{1.0f};
  bool mouseDown_ = false;
  std::vector<Touch> touches_;
};

}  // namespace engine::app::web
