#pragma once

#include <functional>

namespace engine::app::sdl {

// Keeps the window loop from spinning. After each presented frame, `EndFrame` waits out what is
// left of the frame's budget:
// - active, with vsync that works: nothing (the swap already waited for the display);
// - active, without vsync, or with a driver that accepts vsync and then ignores it (frames keep
//   coming back in well under the refresh interval): until one refresh interval has passed;
// - idle (paused, minimised or unfocused): until `kIdleInterval` has passed, so an unchanging
//   picture costs a few frames a second.
// Deadlines follow each other (a frame that overslept a little shortens the next wait), so the
// rate holds at the refresh rate rather than drifting under it. The clock and the wait are
// passed in: the window gives SDL's, tests a fake one.
class FramePacer {
 public:
  static constexpr double kDefaultRefreshHz = 60.0;
  static constexpr double kIdleInterval = 0.5;
  // How many frames vsync is watched for before it is trusted or not.
  static constexpr int kVsyncProbeFrames = 30;

  struct Clock {
    std::function<double()> now;  // seconds
    // Waits this long, or less when `idle` and input arrives.
    std::function<void(double seconds, bool idle)> wait;
  };

  // `refreshHz` is what the display reports; 0 or less when it does not know.
  FramePacer(Clock clock, double refreshHz, bool vsync);

  void EndFrame(bool idle);

  double Interval() const noexcept { return interval_; }
  // Whether frames are paced by the display (vsync on and seen to work).
  bool PacedByDisplay() const noexcept { return vsync_ && !vsyncIgnored_; }

 private:
  void WatchVsync(double frameTime);

  Clock clock_;
  double interval_;
  bool vsync_;
  bool vsyncIgnored_ = false;
  int probed_ = 0;
  int fastFrames_ = 0;
  double frameStart_;
};

}  // namespace engine::app::sdl
