#include "engine/core/time.h"

#include <chrono>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {
const FrameClock kStopped{};

const FrameClock& Now() {
  const World* world = World::Current();
  return world != nullptr ? world->Clock() : kStopped;
}
}  // namespace

float Time::GameTime() {
  const FrameClock& c = Now();
  // The clock counts in double; only the returned value is rounded to float.
  return static_cast<float>(c.inPhysicsStep ? c.fixedTime : c.time);
}

float Time::UnscaledTime() {
  return static_cast<float>(Now().unscaledTime);
}

float Time::Delta() {
  const FrameClock& c = Now();
  return c.inPhysicsStep ? c.fixedDelta : c.delta;
}

float Time::UnscaledDelta() {
  return Now().unscaledDelta;
}

float Time::FixedDelta() {
  return Now().fixedDelta;
}

void Time::SetFixedDelta(float seconds) {
  World* world = World::Current();
  if (world == nullptr) return;
  // Written as a negated comparison so that NaN is refused along with zero and negatives.
  if (!(seconds > 0.0f)) {
    Log::Warning("Time:: A physics step of " + std::to_string(seconds) +
                 " s is not allowed; the step stays " + std::to_string(world->Clock().fixedDelta) +
                 " s.");
    return;
  }
  world->Clock().fixedDelta = seconds;
}

float Time::TimeScale() {
  return Now().timeScale;
}

void Time::SetTimeScale(float scale) {
  World* world = World::Current();
  if (world == nullptr) return;
  // Zero passes, which freezes scaled time; NaN fails the comparison and is refused.
  if (!(scale >= 0.0f)) {
    Log::Warning("Time:: A time scale of " + std::to_string(scale) +
                 " is not allowed; the scale stays " + std::to_string(world->Clock().timeScale) +
                 ".");
    return;
  }
  world->Clock().timeScale = scale;
}

std::int64_t Time::FrameCount() {
  return Now().frameCount;
}

bool Time::InPhysicsStep() {
  return Now().inPhysicsStep;
}

namespace {
std::function<std::int64_t()>& WallClockSource() {
  static std::function<std::int64_t()> source;
  return source;
}
}  // namespace

std::int64_t Time::UnixSeconds() {
  if (const auto& source = WallClockSource()) return source();
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void Time::SetWallClock(std::function<std::int64_t()> source) {
  WallClockSource() = std::move(source);
}

}  // namespace engine
