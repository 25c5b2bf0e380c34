#pragma once

#include <cstdint>

namespace engine::services {

// Raises the pause notification every `everyFrames` frames, as a phone's system pauses an app
// now and then; 0 never does.
class PauseSchedule {
 public:
  explicit PauseSchedule(std::int64_t everyFrames) : every_(everyFrames) {}

  // Call once after each frame.
  void FrameDone();

 private:
  std::int64_t every_;
  std::int64_t frames_ = 0;
};

}  // namespace engine::services
