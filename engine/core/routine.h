#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class Component;
class Routine;

namespace detail {
class RoutineRunner;
}

// A handle to a running routine, for stopping it. Reads as null once the routine has ended.
using RoutineHandle = Ref<detail::RoutineRunner>;

// Work that spans frames, written as a C++20 coroutine:
//
//   engine::Routine Blink(Lamp& lamp) {
//     for (;;) {
//       lamp.Toggle();
//       co_await engine::Wait::Seconds(0.5f);
//     }
//   }
//   StartRoutine(Blink(*this));
//
// A routine does nothing until it is started. Started on a component it runs at once up to its
// first wait, then resumes where the wait says (see wait.h). It stops for good, without running
// any further statement, when its component is disabled, its object deactivated, or the
// destruction of either is asked for;
// a routine that disables its own component runs on to its next wait and ends there.
// `co_await` on another routine runs that one as a nested step and continues when it is done.
// An exception escaping a routine is logged with the routine's owner and ends the routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    detail::RoutineRunner* runner = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Awaiting a routine from inside another runs it as a nested step.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const;

 private:
  friend class detail::RoutineRunner;
  explicit Routine(Handle handle) noexcept : handle_(handle) {}
  void Reset() noexcept {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

namespace detail {

// Where a routine with no component runs (the main-thread micro-routines).
enum class RoutinePhase { None, Frame, PhysicsStep, Late, EndOfFrame };

// The running state of one started routine: its coroutine frames, the innermost one waiting, and
// who owns it. Waits hold handles to it, so a stopped routine is simply never resumed.
class RoutineRunner final : public Trackable {
 public:
  RoutineRunner(Routine routine, Component* owner, RoutinePhase phase) noexcept;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs until the next wait or the end. Returns true when the routine is over (finished,
  // failed or stopped meanwhile) and can be dropped by its owner.
  bool Resume();
  // Ends the routine: it will not be resumed again. If it is running now, it ends at its next
  // wait; `IsRunning` tells the owner to drop it only after `Resume` returns.
  void Stop() noexcept { stopped_ = true; }

  bool IsRunning() const noexcept { return running_; }
  bool IsStopped() const noexcept { return stopped_; }
  Component* Owner() const noexcept { return owner_; }
  RoutinePhase Phase() const noexcept { return phase_; }

  // Called by awaiters from inside the routine.
  void Suspend(std::coroutine_handle<> at) noexcept { leaf_ = at; }
  void MarkFinished() noexcept { finished_ = true; }

 private:
  Routine routine_;
  std::coroutine_handle<> leaf_;
  Component* owner_;
  RoutinePhase phase_;
  bool running_ = false;
  bool stopped_ = false;
  bool finished_ = false;
};

// The runner of the routine a coroutine handle belongs to.
inline RoutineRunner& RunnerOf(Routine::Handle handle) noexcept {
  return *handle.promise().runner;
}

}  // namespace detail

}  // namespace engine
