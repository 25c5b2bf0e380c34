#pragma once

#include <array>

#include "engine/math/math.h"

namespace engine {
class World;
}

namespace Autoplay {

// The autoplay player's fingers. It presses, moves and lifts them on the screen the way a touch
// screen reports real fingers to the input system, so the game sees them from the next frame on
// exactly as it sees a player's. Positions are screen pixels from the bottom left.
class Fingers {
 public:
  static constexpr int kCount = 3;

  explicit Fingers(engine::World& world) : world_(world) {}

  void Press(int finger, engine::Vector2 at);
  // A finger that is not down stays up.
  void Move(int finger, engine::Vector2 to);
  void Lift(int finger);
  void LiftAll();
  // A quick tap: down now, up after `frames` frames (at least one: a touch is seen down once).
  void Tap(int finger, engine::Vector2 at, int frames);

  bool IsDown(int finger) const { return Of(finger).down; }
  engine::Vector2 Position(int finger) const { return Of(finger).at; }
  // Whether a tap is still under way.
  bool Tapping(int finger) const { return Of(finger).liftIn > 0; }

  // Call once before each frame: lifts tapping fingers whose time has come.
  void BeforeFrame();

 private:
  struct State {
    bool down = false;
    engine::Vector2 at{0.0f};
    int liftIn = 0;  // frames left of a tap
  };

  const State& Of(int finger) const { return state_.at(static_cast<std::size_t>(finger)); }
  State& Of(int finger) { return state_.at(static_cast<std::size_t>(finger)); }

  engine::World& world_;
  std::array<State, kCount> state_{};
};

}  // namespace Autoplay
