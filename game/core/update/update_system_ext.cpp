/*
 * Forwards single registrations to the two update systems and offers calls that register an object
 * everywhere it fits. Those go through `ForEachRegistry`, which finds the object's interfaces at
 * run time and starts or stops each match. An object with none of the interfaces passes through
 * without effect.
 */
#include "game/core/update/update_system_ext.h"

#include "engine/core/component.h"
#include "game/core/update/tick_update_system.h"
#include "game/core/update/update_system.h"

namespace UpdateSys {

void UpdateSystemExt::StartUpdate(IUpdatable& u) {
  UpdateSystem::StartUpdate(u);
}
void UpdateSystemExt::StopUpdate(IUpdatable& u) {
  UpdateSystem::StopUpdate(u);
}
void UpdateSystemExt::StartSecondUpdate(ISecondUpdatable& u) {
  UpdateSystem::StartSecondUpdate(u);
}
void UpdateSystemExt::StopSecondUpdate(ISecondUpdatable& u) {
  UpdateSystem::StopSecondUpdate(u);
}
void UpdateSystemExt::StartFixedUpdate(IFixedUpdatable& u) {
  UpdateSystem::StartFixedUpdate(u);
}
void UpdateSystemExt::StopFixedUpdate(IFixedUpdatable& u) {
  UpdateSystem::StopFixedUpdate(u);
}
void UpdateSystemExt::StartLateUpdate(ILateUpdatable& u) {
  UpdateSystem::StartLateUpdate(u);
}
void UpdateSystemExt::StopLateUpdate(ILateUpdatable& u) {
  UpdateSystem::StopLateUpdate(u);
}
void UpdateSystemExt::StartTickUpdate(ITickUpdatable& u) {
  TickUpdateSystem::StartTickUpdate(u);
}
void UpdateSystemExt::StopTickUpdate(ITickUpdatable& u) {
  TickUpdateSystem::StopTickUpdate(u);
}

namespace {

// Applies `start` or `stop` to each registry whose interface `object` has, in registry order.
template <bool Start, class Object>
void ForEachRegistry(Object& object, bool withSecondAndTick) {
  // The cast looks at the whole object, so it finds the interface even from a `Component`
  // reference, whose own type knows nothing of it. A null result means the object lacks the
  // interface.
  if (auto* u = dynamic_cast<IUpdatable*>(&object)) {
    // `Start` is a template argument, so one body serves both directions and the two cannot drift
    // apart in which registries they cover.
    Start ? UpdateSystem::StartUpdate(*u) : UpdateSystem::StopUpdate(*u);
  }
  if (withSecondAndTick) {
    if (auto* u = dynamic_cast<ISecondUpdatable*>(&object)) {
      Start ? UpdateSystem::StartSecondUpdate(*u) : UpdateSystem::StopSecondUpdate(*u);
    }
  }
  if (auto* u = dynamic_cast<IFixedUpdatable*>(&object)) {
    Start ? UpdateSystem::StartFixedUpdate(*u) : UpdateSystem::StopFixedUpdate(*u);
  }
  if (auto* u = dynamic_cast<ILateUpdatable*>(&object)) {
    Start ? UpdateSystem::StartLateUpdate(*u) : UpdateSystem::StopLateUpdate(*u);
  }
  if (withSecondAndTick) {
    if (auto* u = dynamic_cast<ITickUpdatable*>(&object)) {
      Start ? TickUpdateSystem::StartTickUpdate(*u) : TickUpdateSystem::StopTickUpdate(*u);
    }
  }
}

}  // namespace

// Stop an object through the same overload that started it. One with both `IUpdatable` and
// `ITickUpdatable` joins two registries here, but the `Component` overload would take it out of
// the first only and leave it ticking.
void UpdateSystemExt::StartAllUpdates(IAnyUpdatable& u) {
  ForEachRegistry<true>(u, true);
}
void UpdateSystemExt::StopAllUpdates(IAnyUpdatable& u) {
  ForEachRegistry<false>(u, true);
}
// An argument whose class derives from both `Component` and `IAnyUpdatable` fits both overloads
// equally and does not compile until it is cast to one of them.
void UpdateSystemExt::StartAllUpdates(engine::Component& c) {
  ForEachRegistry<true>(c, false);
}
void UpdateSystemExt::StopAllUpdates(engine::Component& c) {
  ForEachRegistry<false>(c, false);
}

}  // namespace UpdateSys
