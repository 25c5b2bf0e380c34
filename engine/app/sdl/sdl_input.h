#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine::input {
class InputSystem;
}

namespace engine::app::sdl {

// What a key asks of the window rather than of the game.
enum class KeyCommand { None, TogglePause, ToggleConsole };

// Turns SDL's mouse, touch and key events into the game's fingers and the window's commands.
//
// - The mouse is finger 0: the left button presses it, moving while held drags it, releasing
//   lifts it, so a quick click is a tap. Mouse events SDL makes up from touches are ignored.
// - Each real touch is a finger of its own, numbered from the lowest id no finger down uses.
// - Positions become screen pixels of the drawable (high-DPI aware), origin bottom left.
// - Escape pauses and resumes; F1 or the key left of 1 shows and hides the debug console.
// - `CancelAll` takes every finger away (the window lost focus mid-press).
class SdlInput {
 public:
  // The window's size in SDL's coordinates (points) and its drawable in pixels.
  void SetView(Vector2 windowPoints, Vector2 drawablePixels);

  // Reports the event to `input`; returns what a key asks the window for.
  KeyCommand Handle(const SDL_Event& event, input::InputSystem& input);
  void CancelAll(input::InputSystem& input);

  bool MouseDown() const noexcept { return mouseDown_; }

 private:
  struct TouchFinger {
    SDL_TouchID touch;
    SDL_FingerID finger;
    int id;
  };
  Vector2 FromPoints(float x, float y) const;
  Vector2 FromNormalized(float x, float y) const;
  int FreeId() const;
  TouchFinger* Find(SDL_TouchID touch, SDL_FingerID finger);

  Vector2 window_{1.0f};
  Vector2 drawable_{1.0f};
  bool mouseDown_ = false;
  std::vector<TouchFinger> fingers_;
};

}  // namespace engine::app::sdl
