#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/subscription.h"
#include "engine/core/trackable.h"

namespace engine {

class FrameUpdate;
class GameObject;
class LateFrameUpdate;
class PhysicsStepUpdate;
class Transform;

namespace detail {
class RoutineScheduler;
}

// A piece of behaviour on a scene object, owned by that object.
//
// Lifecycle, as the engine runs it:
// - `Awake` once, when the object is first active in the hierarchy (also if the component itself
//   is disabled then).
// - `OnEnable` right after `Awake` if the component is enabled, and on every later activation.
// - `Start` once, at the next phase of the frame that calls components (before its first engine
//   callback), if it is still enabled then. Inside one loaded or built hierarchy every component
//   wakes and enables before any of them starts.
// - `OnDisable` when the component is disabled, its object deactivated, or on destruction.
// - `OnDestroy` when the object or component is destroyed at the end of the frame, if it woke.
// A component whose destruction was asked for gets no further enable, start or engine callback,
// and its routines end at once.
// Activation and deactivation run these handlers inside the call that caused them.
//
// An exception escaping a handler is logged with the component's type and object and the engine
// carries on.
class Component : public virtual Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& GetGameObject() const noexcept { return *gameObject_; }
  Transform& GetTransform() const noexcept;

  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled on an object that is active in the hierarchy, and not on its way out.
  bool IsActiveAndEnabled() const noexcept { return live_; }
  bool IsDestroyRequested() const noexcept { return destroyRequested_; }

  // Starts a routine on this component; it runs at once up to its first wait. On an inactive
  // object or a disabled component nothing runs: the call is logged and returns an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

  // Keeps a subscription until this component is destroyed (deactivation does not end it).
  void BindToLifetime(Subscription subscription);

 protected:
  // Counts a change of this component's fields that places, orders or hides its object in the
  // interface (see `World::LayoutVersion`); nothing before the component is on its object.
  void NoteLayoutChange() noexcept;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  friend class detail::RoutineScheduler;

  // Brings the handlers up to date with the object's state (wake, enable, disable); idempotent.
  void Sync();
  void RunStart();
  void RegisterCallbacks();
  void UnregisterCallbacks();
  // Destruction in two rounds over a hierarchy: first every component disables, then every one
  // that woke gets its OnDestroy. The object releases the handles afterwards.
  void BeginTearDown();
  void FinishTearDown();
  void DropRoutine(detail::RoutineRunner& runner);
  template <class Handler>
  void Invoke(const char* what, Handler&& handler);

  GameObject* gameObject_ = nullptr;
  FrameUpdate* frameUpdate_ = nullptr;
  PhysicsStepUpdate* physicsStepUpdate_ = nullptr;
  LateFrameUpdate* lateFrameUpdate_ = nullptr;
  std::vector<std::unique_ptr<detail::RoutineRunner>> routines_;
  CompositeDisposable lifetime_;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyRequested_ = false;
  bool tornDown_ = false;
};

}  // namespace engine
