#include "engine/app/sdl/frame_pacer.h"

#include <utility>

#include "engine/core/log.h"

namespace engine::app::sdl {

FramePacer::FramePacer(Clock clock, double refreshHz, bool vsync)
    : clock_(std::move(clock)),
      interval_(1.0 / (refreshHz > 0.0 ? refreshHz : kDefaultRefreshHz)),
      vsync_(vsync),
      frameStart_(clock_.now()) {}

void FramePacer::WatchVsync(double frameTime) {
  if (!vsync_ || vsyncIgnored_ || probed_ >= kVsyncProbeFrames) return;
  ++probed_;
  // A frame that waited for the display took about a refresh interval; half of one is too quick.
  if (frameTime < interval_ * 0.5) ++fastFrames_;
  if (probed_ == kVsyncProbeFrames && fastFrames_ * 2 > kVsyncProbeFrames) {
    vsyncIgnored_ = true;
    Log::Info("Window:: the display does not wait for vsync; frames are paced by the clock");
  }
}

void FramePacer::EndFrame(bool idle) {
  const double now = clock_.now();
  if (!idle) WatchVsync(now - frameStart_);
  const double budget = idle ? kIdleInterval : (PacedByDisplay() ? 0.0 : interval_);
  const double deadline = frameStart_ + budget;
  if (now < deadline) {
    clock_.wait(deadline - now, idle);
    const double woke = clock_.now();
    // Input may end an idle wait early; the next frame then starts from when it came.
    frameStart_ = woke < deadline ? woke : deadline;
  } else {
    frameStart_ = now;
  }
}

}  // namespace engine::app::sdl
