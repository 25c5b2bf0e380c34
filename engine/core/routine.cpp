/*
 * Passes control between nested coroutines and the runner that resumes them. The runner remembers
 * the innermost suspended frame as its leaf: awaiting a routine moves the leaf down to it, and
 * finishing moves it back to the parent. Errors climb the same way until the outermost routine's
 * error is logged.
 */
#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  if (promise.continuation) {
    // The leaf must leave the finished child before the parent goes on, as the parent may destroy
    // the child's frame.
    promise.runner->Suspend(promise.continuation);
    return promise.continuation;
  }
  promise.runner->MarkFinished();
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  detail::RoutineRunner& runner = detail::RunnerOf(parent);
  // The child needs the runner before it starts: its own nested awaits look it up through
  // RunnerOf.
  handle_.promise().runner = &runner;
  handle_.promise().continuation = parent;
  runner.Suspend(handle_);
  return handle_;
}

void Routine::await_resume() const {
  // Rethrows the child's error inside the parent, which may catch it or fail in turn.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace detail {

RoutineRunner::RoutineRunner(Routine routine, Component* owner, RoutinePhase phase) noexcept
    : routine_(std::move(routine)), owner_(owner), phase_(phase) {
  if (routine_.handle_) {
    routine_.handle_.promise().runner = this;
    leaf_ = routine_.handle_;
  } else {
    finished_ = true;
  }
}

bool RoutineRunner::Resume() {
  if (stopped_ || finished_) return true;
  running_ = true;
  // Returns at the next wait or at the end; the leaf may be a different frame by then.
  leaf_.resume();
  running_ = false;
  if (finished_) {
    if (std::exception_ptr error = routine_.handle_.promise().error) {
      std::string owner = owner_ != nullptr ? TypeName(typeid(*owner_)) + " on '" +
                                                  owner_->GetGameObject().Path() + "'"
                                            : std::string("a main-thread micro-routine");
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error("Routine:: A routine of " + owner + " failed and ends: " + e.what());
      } catch (...) {
        Log::Error("Routine:: A routine of " + owner + " failed and ends: unknown error");
      }
    }
  }
  return finished_ || stopped_;
}

}  // namespace detail

}  // namespace engine
