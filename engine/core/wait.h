#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

// What a routine can wait for. Each is used as `co_await engine::Wait::NextFrame();` and resumes
// the routine at one point of the frame:
//
// - `NextFrame()`: the next frame, after the frame callbacks.
// - `Seconds(t)`: the first frame, after the frame callbacks, at which game time (scaled) has
//   advanced by at least t since the wait began; at least one frame later, even for t <= 0.
// - `PhysicsStep()`: after the next physics step's contact callbacks.
// - `EndOfFrame()`: after this frame's rendering (the current frame, if it has not got there).
// - `NextStep()`: see below; the wait of main-thread micro-routines.
// - `Until(target, condition)`: the first frame, after the frame callbacks, at which
//   `condition(target)` holds, checked once per frame from the next frame on. If the target has
//   been destroyed, the routine ends instead of looking at it.
namespace engine::Wait {

namespace detail {
enum class WaitKind { NextFrame, Seconds, PhysicsStep, EndOfFrame, Until, NextStep };

void Schedule(engine::detail::RoutineRunner& runner, WaitKind kind, float seconds,
              Ref<Trackable> target, std::function<bool()> condition);

struct Awaiter {
  explicit Awaiter(WaitKind waitKind, float waitSeconds = 0.0f, Ref<Trackable> watched = {},
                   std::function<bool()> until = {})
      : kind(waitKind),
        seconds(waitSeconds),
        target(std::move(watched)),
        condition(std::move(until)) {}

  WaitKind kind;
  float seconds;
  Ref<Trackable> target;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle at) {
    engine::detail::RoutineRunner& runner = engine::detail::RunnerOf(at);
    runner.Suspend(at);
    if (!runner.IsStopped())
      Schedule(runner, kind, seconds, std::move(target), std::move(condition));
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::Awaiter NextFrame() {
  return detail::Awaiter(detail::WaitKind::NextFrame);
}
inline detail::Awaiter Seconds(float seconds) {
  return detail::Awaiter(detail::WaitKind::Seconds, seconds);
}
inline detail::Awaiter PhysicsStep() {
  return detail::Awaiter(detail::WaitKind::PhysicsStep);
}
inline detail::Awaiter EndOfFrame() {
  return detail::Awaiter(detail::WaitKind::EndOfFrame);
}
// In a micro-routine: its next step, at the next point of its own phase. In a component's
// routine: the same as `NextFrame()`.
inline detail::Awaiter NextStep() {
  return detail::Awaiter(detail::WaitKind::NextStep);
}

// `condition` is called with the live target; it returns true to resume.
template <class T, class Condition>
detail::Awaiter Until(Ref<T> target, Condition condition) {
  Ref<Trackable> watched = target;
  return detail::Awaiter(detail::WaitKind::Until, 0.0f, std::move(watched),
                         [target = std::move(target), condition = std::move(condition)]() -> bool {
                           return condition(*target);
                         });
}

}  // namespace engine::Wait
