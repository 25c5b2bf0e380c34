#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/detail/routine_scheduler.h"
#include "engine/core/dispatch_list.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world_system.h"

namespace engine {

class GameObject;

struct WorldSettings {
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
};

// Everything that runs: the scenes, their objects, the clock, the routines and the engine's
// systems. There is one world at a time (`World::Current()`); the app makes it, tests make one
// per case.
//
// One frame (`Step`), in this order:
//  1. pending starts; systems' `BeginFrame` (input)
//  2. physics steps, as many as the game time allows (0..n of `FixedDelta`), each: pending
//     starts, components' `FixedUpdate`, systems' `Simulate` and `AfterSimulate` (contacts),
//     routines waiting for the physics step, then the physics-step micro-routines
//  3. pending starts, components' `Update`
//  4. routines resumed after a frame (`NextFrame`, `Seconds`, `Until`), then the per-frame
//     micro-routines
//  5. pending starts, components' `LateUpdate`, then the late micro-routines
//  6. systems' `Render`
//  7. end-of-frame routines, then end-of-frame micro-routines
//  8. deferred destruction, in the order it was asked for; systems' `EndFrame`
// Within each step, components and routines run in creation (or waiting) order.
class World {
 public:
  explicit World(WorldSettings settings = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Disables and destroys every object (their handlers run), then ends every routine.
  ~World();

  static World* Current() noexcept;

  void Step(float deltaTime);

  Scene& MainScene() noexcept { return *scenes_.front(); }
  // A new, empty scene beside the others.
  Scene& CreateScene(std::string name);
  const std::vector<std::unique_ptr<Scene>>& Scenes() const noexcept { return scenes_; }
  // Disables and destroys every object of the scene now, in hierarchy order (their handlers
  // run), then removes the scene. The main scene stays: asking for it is refused with a warning.
  void DestroyScene(Scene& scene);
  // Moves a root object, with everything below it, into another scene.
  void MoveToScene(GameObject& object, Scene& scene);

  // The first component that is a T (a class or any interface it implements), enabled on an
  // object active in the hierarchy, searching every scene in load order and each scene's objects
  // in creation order. Null if there is none.
  template <class T>
  T* FindFirstActive() const;
  // The same, among the components for which `accept(component)` is true.
  template <class T, class Accept>
  T* FindFirstActive(Accept&& accept) const;

  // Deferred to the end of the frame; until then the object still answers. Asking twice is
  // harmless.
  void Destroy(GameObject& object);
  void Destroy(Component& component);

  // A micro-routine that belongs to no scene object; its first step runs at the next point of
  // `phase` (see the frame order), and `Wait::NextStep()` waits for the one after.
  RoutineHandle StartMicroRoutine(Routine routine, detail::RoutinePhase phase);

  template <class S>
  S& AddSystem(std::unique_ptr<S> system) {
    S& added = *system;
    systems_.push_back(std::move(system));
    return added;
  }
  template <class S>
  S* GetSystem() const {
    for (const auto& s : systems_) {
      if (auto* found = dynamic_cast<S*>(s.get())) return found;
    }
    return nullptr;
  }

  // Counts changes that can move, hide, reorder or add and remove scene objects as the interface
  // lays them out: reparenting, activation, enabling, components added or removed, transform
  // scales, objects built, detached or destroyed; components whose own fields lay things out
  // (an interface rectangle, a canvas) add theirs with `NoteLayoutChange`. Whoever keeps what it
  // worked out from the hierarchy (the event system's touch targets) keeps it while this stands
  // still. Positions and rotations of transforms are not counted: interface layout reads only
  // their scale, and the world's moving objects change them every frame.
  std::uint64_t LayoutVersion() const noexcept { return layoutVersion_; }
  void NoteLayoutChange() noexcept { ++layoutVersion_; }

  FrameClock& Clock() noexcept { return clock_; }
  const FrameClock& Clock() const noexcept { return clock_; }
  detail::RoutineScheduler& Routines() noexcept { return routines_; }

 private:
  friend class Component;

  void QueueStart(Component& component);
  void RunPendingStarts();
  void RunPhysicsStep();
  template <class Call>
  void CallComponents(DispatchList<Component>& list, const char* what, Call&& call);
  void RunDestroys();
  // Disables and destroys the hierarchy, then frees it unless the caller frees its whole scene.
  void TearDown(GameObject& object, bool free = true);

  FrameClock clock_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  detail::RoutineScheduler routines_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> starting_;
  DispatchList<Component> frameUpdates_;
  DispatchList<Component> physicsStepUpdates_;
  DispatchList<Component> lateUpdates_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::uint64_t layoutVersion_ = 0;
};

template <class T>
T* World::FindFirstActive() const {
  return FindFirstActive<T>([](const T&) { return true; });
}

template <class T, class Accept>
T* World::FindFirstActive(Accept&& accept) const {
  for (const auto& scene : scenes_) {
    for (const auto& object : scene->objects_) {
      if (!object->ActiveInHierarchy()) continue;
      for (const auto& component : object->Components()) {
        if (!component->Enabled()) continue;
        auto* found = dynamic_cast<T*>(component.get());
        if (found != nullptr && accept(*found)) return found;
      }
    }
  }
  return nullptr;
}

// Deferred destruction in the current world.
void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace engine
