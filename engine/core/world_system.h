#pragma once

namespace engine {

// A part of the engine that the frame drives at fixed points: input, physics, audio, rendering,
// scene loading. Systems are called in the order they were added to the world.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;

  // First thing in a frame (touches arrive here).
  virtual void BeginFrame() {}
  // One physics step of `step` seconds, after the components' physics-step callbacks.
  virtual void Simulate(float step) { (void)step; }
  // After each step's simulation: contact and trigger callbacks.
  virtual void AfterSimulate() {}
  // After the late phase.
  virtual void Render() {}
  // Last thing in a frame, after deferred destruction (scene loads complete here).
  virtual void EndFrame() {}
};

}  // namespace engine
