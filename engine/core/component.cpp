#include "engine/core/component.h"

#include <algorithm>
#include <string>

#include "engine/core/callbacks.h"
#include "engine/core/detail/guarded_call.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"

namespace engine {

namespace detail {

void ReportHandlerFailure(const Component& component, const char* what,
                          std::exception_ptr error) noexcept {
  std::string message;
  try {
    // Rethrowing is the way to look inside an exception_ptr; what is not a std::exception has no
    // text to show.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown error";
  }
  Log::Error(std::string(what) + " of " + TypeName(typeid(component)) + " on '" +
             component.GetGameObject().Path() + "' failed: " + message);
}

}  // namespace detail

Component::~Component() = default;

Transform& Component::GetTransform() const noexcept {
  return gameObject_->GetTransform();
}

void Component::NoteLayoutChange() noexcept {
  if (gameObject_ != nullptr) gameObject_->NoteLayoutChange();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  gameObject_->NoteLayoutChange();
  Sync();
}

void Component::Sync() {
  // `enabled_` is already stored by now, so a change made while the object is asleep is picked up
  // by a later `Sync`.
  if (tornDown_ || gameObject_->asleep_) return;
  GameObject& object = *gameObject_;
  if (!awake_ && object.ActiveInHierarchy()) {
    // Set before the call, so a `Sync` caused from inside `Awake` does not wake it a second time.
    awake_ = true;
    detail::GuardedCall(*this, "Awake", [this] { Awake(); });
  }
  // Read again: the wake may have deactivated the object or asked for destruction.
  const bool want = object.ActiveInHierarchy() && enabled_ && !destroyRequested_;
  if (want && !live_) {
    live_ = true;
    detail::GuardedCall(*this, "OnEnable", [this] { OnEnable(); });
    if (!live_) return;  // disabled from inside its own OnEnable
    if (started_) {
      RegisterCallbacks();
    } else if (!startQueued_) {
      // Disabling and enabling again before the start runs leaves the one queued entry in place
      // instead of adding another.
      startQueued_ = true;
      object.GetScene().GetWorld().QueueStart(*this);
    }
  } else if (!want && live_) {
    // Cleared first, so a routine started from `OnDisable` is refused.
    live_ = false;
    UnregisterCallbacks();
    StopAllRoutines();
    detail::GuardedCall(*this, "OnDisable", [this] { OnDisable(); });
  }
}

void Component::RunStart() {
  startQueued_ = false;
  // A component disabled since it was queued is skipped; with `startQueued_` cleared, its next
  // enable queues it again.
  if (!live_ || started_ || destroyRequested_) return;
  started_ = true;
  detail::GuardedCall(*this, "Start", [this] { Start(); });
  // `Start` may have disabled the component; registration then waits for the next enable.
  if (live_) RegisterCallbacks();
}

void Component::RegisterCallbacks() {
  World& world = gameObject_->GetScene().GetWorld();
  if (frameUpdate_ != nullptr) world.frameUpdates_.QueueAdd(*this);
  if (physicsStepUpdate_ != nullptr) world.physicsStepUpdates_.QueueAdd(*this);
  if (lateFrameUpdate_ != nullptr) world.lateUpdates_.QueueAdd(*this);
}

void Component::UnregisterCallbacks() {
  World& world = gameObject_->GetScene().GetWorld();
  if (frameUpdate_ != nullptr) world.frameUpdates_.QueueRemove(*this);
  if (physicsStepUpdate_ != nullptr) world.physicsStepUpdates_.QueueRemove(*this);
  if (lateFrameUpdate_ != nullptr) world.lateUpdates_.QueueRemove(*this);
}

void Component::BeginTearDown() {
  // Set even if the component is not live, so that a start still queued is dropped and no `Sync`
  // can enable it.
  destroyRequested_ = true;
  if (!live_ || tornDown_) return;
  live_ = false;
  UnregisterCallbacks();
  StopAllRoutines();
  detail::GuardedCall(*this, "OnDisable", [this] { OnDisable(); });
}

void Component::FinishTearDown() {
  if (tornDown_) return;
  // Does nothing more if the first round already disabled it; otherwise `OnDisable` still comes
  // before `OnDestroy`.
  BeginTearDown();
  tornDown_ = true;
  if (awake_) detail::GuardedCall(*this, "OnDestroy", [this] { OnDestroy(); });
  StopAllRoutines();  // in case OnDestroy started one
  lifetime_.Dispose();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!live_ || destroyRequested_) {
    Log::Warning("Component:: Cannot start a routine on " + TypeName(typeid(*this)) + " of '" +
                 gameObject_->Path() +
                 "': it is inactive, disabled or being destroyed; the routine does not run.");
    return {};
  }
  auto& runner = routines_.emplace_back(std::make_unique<detail::RoutineRunner>(
      std::move(routine), this, detail::RoutinePhase::None));
  // Refers to the runner itself, not its vector slot: the routine may start others while it runs,
  // and growth would move the slots.
  detail::RoutineRunner& started = *runner;
  RoutineHandle handle(started);
  if (started.Resume()) DropRoutine(started);
  return handle;
}

void Component::StopRoutine(const RoutineHandle& routine) {
  detail::RoutineRunner* runner = routine.Get();
  if (runner == nullptr || runner->Owner() != this) return;
  runner->Stop();
  if (!runner->IsRunning()) DropRoutine(*runner);
}

void Component::StopAllRoutines() {
  // A routine running right now (it disabled its own component) ends at its next wait; its
  // runner is dropped when it gets there.
  for (auto& runner : routines_)
    runner->Stop();
  std::erase_if(routines_, [](const auto& runner) { return !runner->IsRunning(); });
}

void Component::DropRoutine(detail::RoutineRunner& runner) {
  std::erase_if(routines_, [&](const auto& r) { return r.get() == &runner; });
}

void Component::BindToLifetime(Subscription subscription) {
  // `lifetime_` has already been disposed by then, so a late subscription is ended at once rather
  // than stored.
  if (tornDown_) {
    subscription.Dispose();
    return;
  }
  lifetime_.Add(std::move(subscription));
}

}  // namespace engine
