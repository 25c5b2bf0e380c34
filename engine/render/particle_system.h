#pragma once

#include <span>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine::render {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// The settings every particle system has.
struct ParticleMainModule {
  float duration = 5.0f;  // seconds of one cycle
  bool loop = true;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Colors::White;
  int maxParticles = 1000;
  bool playOnAwake = true;
  float simulationSpeed = 1.0f;
  float rateOverTime = 10.0f;  // particles emitted per second while emitting
  static void Describe(assets::TypeDescription<ParticleMainModule>& d);
};

// A particle emitter as state: which particles are alive and for how long, whether it plays,
// emits or is paused. The window's backend draws the particles; their count and timing are
// simulated here, on the game clock, so that game logic and tests see the same system.
//
// - `Play` starts a cycle (or resumes a paused one); it does nothing while already playing.
// - A cycle lasts `duration`; a looping system starts the next at once, another stops emitting
//   and plays on until its last particle has died, then it is stopped.
// - `Stop` ends emission at once (`IsPlaying` false); living particles die out unless asked to
//   be cleared. `IsStopped` once nothing is alive and nothing emits.
// - `Emit(n)` adds n particles now, playing or not, up to `maxParticles` alive.
// - Disabling the component (or deactivating its object) stops it and clears it; enabling it
//   plays it when `playOnAwake` is set.
// Once it has woken, it allocates nothing per frame.
class ParticleSystem final : public Component, public FrameUpdate {
 public:
  // Content field: "main" (the settings above, by their names).
  static void Describe(assets::TypeDescription<ParticleSystem>& d);

  const ParticleMainModule& Main() const noexcept { return main_; }
  // Changing the settings takes effect from the next frame.
  ParticleMainModule& MutableMain() noexcept { return main_; }

  void Play();
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause();
  void Clear();
  void Emit(int count);

  bool IsPlaying() const noexcept { return playing_ && !paused_; }
  bool IsEmitting() const noexcept { return emitting_ && !paused_; }
  bool IsPaused() const noexcept { return paused_; }
  bool IsStopped() const noexcept { return !playing_ && !paused_ && ages_.empty(); }
  int ParticleCount() const noexcept { return static_cast<int>(ages_.size()); }
  // Seconds into the current cycle.
  float Time() const noexcept { return time_; }
  // Times each alive particle has left to live, for drawing.
  std::span<const float> ParticleLifetimes() const noexcept { return ages_; }

  void Update() override;
  // Runs the simulation for `seconds` of game time at once (what `Update` does each frame).
  void Simulate(float seconds);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ParticleMainModule main_;
  std::vector<float> ages_;  // remaining lifetimes of the alive particles
  float time_ = 0.0f;
  float toEmit_ = 0.0f;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
};

}  // namespace engine::render
