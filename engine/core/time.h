#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The clock of the running world. Game time is scaled by the time scale; unscaled time is real
// time as the backend reports it. A frame's delta is clamped to `MaximumDelta` (a long stall
// does not make the game jump) before it is scaled.
struct FrameClock {
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  float fixedDelta = 0.02f;
  float timeScale = 1.0f;
  float maximumDelta = 1.0f / 3.0f;
  std::int64_t frameCount = 0;
  bool inPhysicsStep = false;
};

// Read access to the current world's clock, for game code. Without a world everything reads 0
// (and the fixed step its default).
class Time {
 public:
  // Scaled seconds since the world began; inside a physics step, the time of that step.
  static float GameTime();
  static float UnscaledTime();
  // Scaled seconds of this frame; inside a physics step, the step length.
  static float Delta();
  static float UnscaledDelta();
  static float FixedDelta();
  static void SetFixedDelta(float seconds);
  static float TimeScale();
  // Negative scales are refused (kept as they were) with a warning.
  static void SetTimeScale(float scale);
  // Frames begun so far: 1 during the first frame.
  static std::int64_t FrameCount();
  static bool InPhysicsStep();

  // The wall clock: seconds since 1970-01-01 UTC. Read from the system unless a source is set
  // (tests and replays set one, so that what depends on the date plays the same).
  static std::int64_t UnixSeconds();
  // An empty source goes back to the system clock.
  static void SetWallClock(std::function<std::int64_t()> source);
};

}  // namespace engine
