#pragma once

#include <cstdint>

#include "engine/app/app.h"

namespace engine::app {

// Drives an app without a window: a fixed delta per frame, as fast as the machine runs, so that a
// run with one seed is the same every time.
class HeadlessBackend {
 public:
  static constexpr float kDefaultStep = 1.0f / 60.0f;

  explicit HeadlessBackend(float step = kDefaultStep) : step_(step) {}

  // Steps `frames` frames of the booted app.
  void Run(App& app, std::int64_t frames) const;

  float Step() const noexcept { return step_; }

 private:
  float step_;
};

}  // namespace engine::app
