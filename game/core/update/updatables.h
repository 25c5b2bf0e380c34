#pragma once

#include "engine/core/trackable.h"

// What an object implements to be called by the update system. Each interface derives virtually
// from `IAnyUpdatable`, so one object implementing several has one identity and can be passed
// whole to `UpdateSystemExt::StartAllUpdates`.
namespace UpdateSys {

class IAnyUpdatable : public virtual engine::Trackable {
 public:
  ~IAnyUpdatable() override = default;
};

class IUpdatable : public virtual IAnyUpdatable {
 public:
  virtual void OnSystemUpdate(float deltaTime) = 0;
};

class ISecondUpdatable : public virtual IAnyUpdatable {
 public:
  virtual void OnSystemSecondUpdate(float deltaTime) = 0;
};

class IFixedUpdatable : public virtual IAnyUpdatable {
 public:
  virtual void OnSystemFixedUpdate(float deltaTime) = 0;
};

class ILateUpdatable : public virtual IAnyUpdatable {
 public:
  virtual void OnSystemLateUpdate(float deltaTime) = 0;
};

// The implementer keeps `TimeBeforeTickUpdate` (seconds to its next tick, read and written by the
// dispatcher) and gives its tick period in seconds.
class ITickUpdatable : public virtual IAnyUpdatable {
 public:
  virtual float TimeBeforeTickUpdate() const = 0;
  virtual void SetTimeBeforeTickUpdate(float seconds) = 0;
  virtual float UpdateTickRate() const = 0;
  virtual void OnSystemTickUpdate(float dt) = 0;
};

}  // namespace UpdateSys
