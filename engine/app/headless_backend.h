#pragma once

#include <cstdint>

#include "engine/app/app.h"
#include "engine/input/touch_script.h"

namespace engine::app {

// Drives an app without a window: a fixed delta per frame, as fast as the machine runs, so that a
// run with one seed is the same every time. Fingers come from touch scripts, so tests and bots
// play exactly as a player would.
class HeadlessBackend {
 public:
  static constexpr float kDefaultStep = 1.0f / 60.0f;

  explicit HeadlessBackend(float step = kDefaultStep) : step_(step) {}

  // Steps `frames` frames of the booted app.
  void Run(App& app, std::int64_t frames) const;
  // Plays the script's touches from the next frame on (frame 0 of the script).
  void Feed(App& app, input::TouchScript script) const;

  float Step() const noexcept { return step_; }

 private:
  float step_;
};

}  // namespace engine::app
