#pragma once

#include "engine/core/trackable.h"

// The engine's own per-frame, per-physics-step and late callbacks. They are opt-in: a component
// type that wants one derives from its interface. A component is called from the first frame
// after its `Start`, while it is enabled on an active object; within one phase, components are
// called in creation order.
namespace engine {

class FrameUpdate : public virtual Trackable {
 public:
  virtual void Update() = 0;
};

class PhysicsStepUpdate : public virtual Trackable {
 public:
  // Once per physics step, before the simulation; `Time::Delta()` reads the step length here.
  virtual void FixedUpdate() = 0;
};

class LateFrameUpdate : public virtual Trackable {
 public:
  virtual void LateUpdate() = 0;
};

}  // namespace engine
