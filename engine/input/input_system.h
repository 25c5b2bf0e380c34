#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/trackable.h"
#include "engine/core/world_system.h"
#include "engine/input/touch.h"
#include "engine/input/touch_script.h"
#include "engine/math/math.h"

namespace engine {
class World;
}

namespace engine::input {

// The fingers on the screen, frame by frame. Backends report what fingers do between frames
// (`PressFinger`, `MoveFinger`, `LiftFinger`, `CancelFinger`); headless runs feed a
// `TouchScript` instead. At the start of each frame (before anything else runs) the reports are
// folded into that frame's touches:
//
// - a finger pressed this frame is `Began` at its press position; one that lifts in the frame it
//   was pressed lifts in the next frame, so every touch is seen down at least once;
// - a finger that is down and has moved since the previous frame is `Moved`, otherwise
//   `Stationary`;
// - a lifted finger is `Ended` (a cancelled one `Canceled`) for one frame, at its last position,
//   and gone in the frame after.
//
// Touches are listed in the order their fingers came down. A world gets a system on first use.
//
// `ResetInputAxes` takes the fingers away from the game for the frame it is called in (a blocker
// that swallows input calls it every frame):
// - the frame's touches are gone for the rest of that frame;
// - every finger down then, and every finger that touches down before the next frame begins,
//   is ignored until it lifts: it is in no later frame's touches, neither while down nor in its
//   `Ended` frame, so no part of it (a release without its press, a drag without its start)
//   reaches anyone later;
// - the event system lets go of a press such a finger held as cancelled (an up, no click), and
//   since it turns touches into pointer events at the start of each frame, no pointer event of
//   a touch that began during a reset reaches a widget.
// Once the calls stop, a finger that touches down from the second frame after the last call on
// counts again.
class InputSystem final : public WorldSystem, public Trackable {
 public:
  // A phone held upright.
  static constexpr Vector2 kDefaultScreenSize{1080.0f, 1920.0f};

  InputSystem() = default;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;
  ~InputSystem() override;

  // The current world's system, made if it has none; null without a world.
  static InputSystem* Current();
  static InputSystem& For(World& world);

  // Screen size in pixels.
  Vector2 ScreenSize() const noexcept { return screenSize_; }
  void SetScreenSize(Vector2 size);

  std::span<const Touch> Touches() const noexcept { return touches_; }
  int TouchCount() const noexcept { return static_cast<int>(touches_.size()); }
  // This frame's touch of that finger, or null.
  const Touch* FindTouch(int fingerId) const;

  void PressFinger(int fingerId, Vector2 position);
  void MoveFinger(int fingerId, Vector2 position);
  void LiftFinger(int fingerId);
  void CancelFinger(int fingerId);

  // Plays the script from the next frame on, beside any others being played.
  void Feed(TouchScript script);
  // Whether a fed script still has something to do.
  bool IsPlayingScript() const noexcept { return !scripts_.empty(); }

  // See the class comment.
  void ResetInputAxes();

  void BeginFrame() override;

 private:
  enum class Report { Press, Move, Lift, Cancel };
  struct Pending {
    Report report;
    int fingerId;
    Vector2 position;
  };
  struct Playing {
    TouchScript script;
    std::int64_t firstFrame = -1;  // the world frame that is the script's frame 0
  };
  struct Finger {
    Touch touch;
    Vector2 previous{0.0f};
    bool beganThisFrame = false;
    bool ignored = false;  // down during a reset: left out of the touches until it has lifted
  };

  void PlayScripts(std::int64_t frame);
  void Apply(const Pending& pending, std::vector<Pending>& deferred);
  Finger* Find(int fingerId);

  Vector2 screenSize_ = kDefaultScreenSize;
  std::vector<Pending> pending_;
  std::vector<Pending> scratch_;
  std::vector<Playing> scripts_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  bool resetPending_ = false;  // a reset also takes the fingers that touch down before the fold
};

}  // namespace engine::input
