/*
 * Turns SDL pointer events into press, move, lift and cancel calls on the input system, and a few
 * keys into a command for the caller. Between events it remembers whether the mouse is down and
 * which touches are down; together these decide which finger ids are taken. Positions are scaled
 * by the sizes last given to `SetView`, so that call must be repeated when the window changes
 * size.
 */
#include "engine/app/sdl/sdl_input.h"

#include <algorithm>

#include "engine/input/input_system.h"

namespace engine::app::sdl {

namespace {
constexpr int kMouseFinger = 0;
}  // namespace

void SdlInput::SetView(Vector2 windowPoints, Vector2 drawablePixels) {
  // At least 1 each way, since `FromPoints` divides by the window size.
  window_ = glm::max(windowPoints, Vector2(1.0f));
  drawable_ = glm::max(drawablePixels, Vector2(1.0f));
}

// With a 540x960 window on a 1080x1920 drawable the scale is 2, so the point (100, 200) becomes
// (200, 1520): y is flipped because SDL counts it from the top.
Vector2 SdlInput::FromPoints(float x, float y) const {
  const Vector2 scale = drawable_ / window_;
  return {x * scale.x, drawable_.y - y * scale.y};
}

// SDL gives touches as fractions of the window, so (0.5, 0.25) on 1080x1920 becomes (540, 1440).
Vector2 SdlInput::FromNormalized(float x, float y) const {
  return {x * drawable_.x, (1.0f - y) * drawable_.y};
}

// Ids are reused: with 0 and 2 taken the next is 1. The search ends because the list of touches is
// finite.
int SdlInput::FreeId() const {
  for (int id = 0;; ++id) {
    const bool used = (mouseDown_ && id == kMouseFinger) ||
                      std::any_of(fingers_.begin(), fingers_.end(),
                                  [&](const TouchFinger& f) { return f.id == id; });
    if (!used) return id;
  }
}

// The pointer leads into `fingers_`, so it is good only until the list next grows or shrinks.
SdlInput::TouchFinger* SdlInput::Find(SDL_TouchID touch, SDL_FingerID finger) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const TouchFinger& f) {
    return f.touch == touch && f.finger == finger;
  });
  return it != fingers_.end() ? &*it : nullptr;
}

KeyCommand SdlInput::Handle(const SDL_Event& event, input::InputSystem& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          mouseDown_)
        break;
      // A touch may already hold id 0; the mouse then waits for its next press.
      if (std::any_of(fingers_.begin(), fingers_.end(),
                      [](const TouchFinger& f) { return f.id == kMouseFinger; }))
        break;
      mouseDown_ = true;
      input.PressFinger(kMouseFinger, FromPoints(static_cast<float>(event.button.x),
                                                 static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      input.MoveFinger(kMouseFinger, FromPoints(static_cast<float>(event.motion.x),
                                                static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !mouseDown_)
        break;
      // Moved first, so that the lift happens where the button was released.
      input.MoveFinger(kMouseFinger, FromPoints(static_cast<float>(event.button.x),
                                                static_cast<float>(event.button.y)));
      input.LiftFinger(kMouseFinger);
      mouseDown_ = false;
      break;
    case SDL_FINGERDOWN: {
      // A second press of a touch already down would give it two ids.
      if (Find(event.tfinger.touchId, event.tfinger.fingerId) != nullptr) break;
      const int id = FreeId();
      fingers_.push_back({event.tfinger.touchId, event.tfinger.fingerId, id});
      input.PressFinger(id, FromNormalized(event.tfinger.x, event.tfinger.y));
      break;
    }
    case SDL_FINGERMOTION:
      if (TouchFinger* f = Find(event.tfinger.touchId, event.tfinger.fingerId))
        input.MoveFinger(f->id, FromNormalized(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (TouchFinger* f = Find(event.tfinger.touchId, event.tfinger.fingerId)) {
        input.MoveFinger(f->id, FromNormalized(event.tfinger.x, event.tfinger.y));
        input.LiftFinger(f->id);
        // Copied because `f` points into the list that the erase below rearranges.
        const int id = f->id;
        std::erase_if(fingers_, [&](const TouchFinger& t) { return t.id == id; });
      }
      break;
    case SDL_KEYDOWN:
      // A held key repeats, which would flip the pause or console over and over.
      if (event.key.repeat != 0) break;
      if (event.key.keysym.sym == SDLK_ESCAPE) return KeyCommand::TogglePause;
      // The scancode names the key's position, so this works on any keyboard layout.
      if (event.key.keysym.sym == SDLK_F1 || event.key.keysym.scancode == SDL_SCANCODE_GRAVE)
        return KeyCommand::ToggleConsole;
      break;
    default:
      break;
  }
  return KeyCommand::None;
}

// With the state cleared, a release that arrives later finds no finger down and is ignored.
void SdlInput::CancelAll(input::InputSystem& input) {
  if (mouseDown_) input.CancelFinger(kMouseFinger);
  mouseDown_ = false;
  for (const TouchFinger& f : fingers_)
    input.CancelFinger(f.id);
  fingers_.clear();
}

}  // namespace engine::app::sdl
