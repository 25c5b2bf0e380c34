#pragma once

#include "engine/math/math.h"

namespace engine::input {

// Where a finger is in its life on the screen during one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during one frame. Positions are in screen pixels, origin at the
// bottom left, x to the right and y up. A finger keeps its id from the frame it touches down to
// the frame it lifts (phase `Ended`) or is taken away by the system (`Canceled`); the id may
// serve another finger afterwards.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position{0.0f};
  // Change of position since the previous frame; zero in the frame it began.
  Vector2 deltaPosition{0.0f};

  bool IsDown() const noexcept {
    return phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
  }
};

}  // namespace engine::input
