/*
 * Drives the registered objects from three endless coroutines, one each for frames, physics steps
 * and the late phase. They share one `State` holding the registries, the time scale and the
 * running total. `Start…` and `Stop…` calls only queue changes, and each pass applies those of its
 * own registry just before it calls the members.
 */
#include "game/core/update/update_system.h"

#include "engine/core/dispatch_list.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/rx/main_thread_dispatcher.h"
#include "game/core/update/detail/run_pass.h"

namespace UpdateSys {

namespace {

struct State {
  float timeScale = 1.0f;
  float timeTotal = 0.0f;
  engine::DispatchList<IUpdatable> updatables;
  engine::DispatchList<ISecondUpdatable> secondUpdatables;
  engine::DispatchList<IFixedUpdatable> fixedUpdatables;
  engine::DispatchList<ILateUpdatable> lateUpdatables;
  // The passes of the running world; empty handles once it has gone.
  engine::RoutineHandle framePass, fixedPass, latePass;
};

// Built on first use, so objects can register before `Init` has run. The registries, scale and
// total live as long as the program, not the world.
State& S() {
  static State state;
  return state;
}

engine::Routine FramePass() {
  State& s = S();
  for (;;) {
    // Read once per frame: a callback that changes the scale does not alter this frame's delta for
    // the members after it, though the late pass reads the scale afresh.
    const float d = engine::Time::Delta() * s.timeScale;
    // Added before the calls, so `TimeTotal` read inside a callback already includes the current
    // frame. The other passes leave the total alone, or time would be counted twice.
    s.timeTotal += d;
    detail::FlushAndRun(s.updatables, detail::kUpdatePrefix,
                        [d](IUpdatable& u) { u.OnSystemUpdate(d); });
    // This registry is flushed only after the first one has run, so an object that registers here
    // from its `OnSystemUpdate` is called in the same frame.
    detail::FlushAndRun(s.secondUpdatables, detail::kUpdatePrefix,
                        [d](ISecondUpdatable& u) { u.OnSystemSecondUpdate(d); });
    co_await engine::rx::NextStep();
  }
}

engine::Routine FixedPass() {
  State& s = S();
  for (;;) {
    // The scale changes the delta handed out, not the number of steps: a step of 0.02 at scale 0.5
    // arrives as 0.01.
    const float d = engine::Time::FixedDelta() * s.timeScale;
    detail::FlushAndRun(s.fixedUpdatables, detail::kFixedUpdatePrefix,
                        [d](IFixedUpdatable& u) { u.OnSystemFixedUpdate(d); });
    co_await engine::rx::NextStep();
  }
}

engine::Routine LatePass() {
  State& s = S();
  for (;;) {
    const float d = engine::Time::Delta() * s.timeScale;
    detail::FlushAndRun(s.lateUpdatables, detail::kLateUpdatePrefix,
                        [d](ILateUpdatable& u) { u.OnSystemLateUpdate(d); });
    co_await engine::rx::NextStep();
  }
}

}  // namespace

float UpdateSystem::TimeScale() {
  return S().timeScale;
}
void UpdateSystem::SetTimeScale(float scale) {
  S().timeScale = scale;
}
float UpdateSystem::TimeTotal() {
  return S().timeTotal;
}

void UpdateSystem::StartUpdate(IUpdatable& u) {
  S().updatables.QueueAdd(u);
}
void UpdateSystem::StopUpdate(IUpdatable& u) {
  S().updatables.QueueRemove(u);
}
void UpdateSystem::StartSecondUpdate(ISecondUpdatable& u) {
  S().secondUpdatables.QueueAdd(u);
}
void UpdateSystem::StopSecondUpdate(ISecondUpdatable& u) {
  S().secondUpdatables.QueueRemove(u);
}
void UpdateSystem::StartFixedUpdate(IFixedUpdatable& u) {
  S().fixedUpdatables.QueueAdd(u);
}
void UpdateSystem::StopFixedUpdate(IFixedUpdatable& u) {
  S().fixedUpdatables.QueueRemove(u);
}
void UpdateSystem::StartLateUpdate(ILateUpdatable& u) {
  S().lateUpdatables.QueueAdd(u);
}
void UpdateSystem::StopLateUpdate(ILateUpdatable& u) {
  S().lateUpdatables.QueueRemove(u);
}

void UpdateSystem::Init() {
  State& s = S();
  // The frame handle stands for all three passes, which are started together below.
  if (s.framePass) return;  // already running in this world
  using engine::rx::MainThreadDispatcher;
  s.framePass = MainThreadDispatcher::StartUpdateMicroCoroutine(FramePass());
  s.fixedPass = MainThreadDispatcher::StartFixedUpdateMicroCoroutine(FixedPass());
  s.latePass = MainThreadDispatcher::StartLateUpdateMicroCoroutine(LatePass());
}

}  // namespace UpdateSys
