#pragma once

#include "game/core/update/updatables.h"

namespace engine {
class Component;
}

namespace UpdateSys {

// The registration calls as free-standing helpers, plus registering an object in every registry
// whose interface it implements.
class UpdateSystemExt {
 public:
  static void StartUpdate(IUpdatable& u);
  static void StopUpdate(IUpdatable& u);
  static void StartSecondUpdate(ISecondUpdatable& u);
  static void StopSecondUpdate(ISecondUpdatable& u);
  static void StartFixedUpdate(IFixedUpdatable& u);
  static void StopFixedUpdate(IFixedUpdatable& u);
  static void StartLateUpdate(ILateUpdatable& u);
  static void StopLateUpdate(ILateUpdatable& u);
  static void StartTickUpdate(ITickUpdatable& u);
  static void StopTickUpdate(ITickUpdatable& u);

  // Every registry the object's interfaces call for, tested in the order update, second, fixed,
  // late, tick.
  static void StartAllUpdates(IAnyUpdatable& u);
  static void StopAllUpdates(IAnyUpdatable& u);

  // For a component: only the update, fixed and late registries, in that order; second and tick
  // registries are left alone. A component that is also an `IAnyUpdatable` picks the overload by
  // the type it is passed as.
  static void StartAllUpdates(engine::Component& component);
  static void StopAllUpdates(engine::Component& component);
};

}  // namespace UpdateSys
