#pragma once

#include "engine/core/wait.h"

namespace Utility {

// Waits that every routine can share: `co_await Utility::Wait::HalfSecond;`. Each is a constant;
// awaiting one makes a fresh engine wait, so they are safe to await from any number of routines.
class Wait {
 public:
  struct SecondsWait {
    float seconds;
    auto operator co_await() const { return engine::Wait::Seconds(seconds); }
  };
  struct PhysicsStepWait {
    auto operator co_await() const { return engine::Wait::PhysicsStep(); }
  };
  struct EndOfFrameWait {
    auto operator co_await() const { return engine::Wait::EndOfFrame(); }
  };

  static constexpr SecondsWait PointOneSecond{0.1f};
  static constexpr SecondsWait QuarterOfSecond{0.25f};
  static constexpr SecondsWait HalfSecond{0.5f};
  static constexpr SecondsWait OneSecond{1.0f};
  static constexpr PhysicsStepWait PhysicsStep{};
  static constexpr EndOfFrameWait EndOfFrame{};
};

}  // namespace Utility
