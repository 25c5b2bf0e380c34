/*
 * Runs a countdown for each registered object inside one endless coroutine and calls the object
 * when its time is up. Registration only queues a change, which the pass applies at its next
 * start, so it works before `Init` too.
 */
#include "game/core/update/tick_update_system.h"

#include "engine/core/dispatch_list.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/rx/main_thread_dispatcher.h"
#include "game/core/update/detail/run_pass.h"

namespace UpdateSys {

namespace {

struct TickState {
  engine::DispatchList<ITickUpdatable> tickables;
  engine::RoutineHandle pass;
};

TickState& Ticks() {
  static TickState state;
  return state;
}

void Tick(ITickUpdatable& m, float dt) {
  float t = m.TimeBeforeTickUpdate() - dt;
  // A countdown that starts at zero fires in the object's first pass. With a rate of 0.5 the next
  // wait is then between 0.48 and 0.52 seconds.
  if (t <= 0.0f) {
    m.OnSystemTickUpdate(dt);
    t = m.UpdateTickRate() + engine::Random::Range(TickUpdateSystem::DistributionMinRange,
                                                   TickUpdateSystem::DistributionMaxRange);
  }
  // Written after the callback, so a countdown that the callback sets itself is overwritten. If
  // the callback throws, this line is not reached.
  m.SetTimeBeforeTickUpdate(t);
}

engine::Routine TickPass() {
  TickState& s = Ticks();
  for (;;) {
    const float dt = engine::Time::UnscaledDelta();
    detail::FlushAndRun(s.tickables, detail::kUpdatePrefix,
                        [dt](ITickUpdatable& m) { Tick(m, dt); });
    co_await engine::rx::NextStep();
  }
}

}  // namespace

void TickUpdateSystem::StartTickUpdate(ITickUpdatable& t) {
  Ticks().tickables.QueueAdd(t);
}
void TickUpdateSystem::StopTickUpdate(ITickUpdatable& t) {
  Ticks().tickables.QueueRemove(t);
}

void TickUpdateSystem::Init() {
  TickState& s = Ticks();
  // A live handle means the pass is already running; a second one would count every member down
  // twice per frame.
  if (s.pass) return;
  s.pass = engine::rx::MainThreadDispatcher::StartUpdateMicroCoroutine(TickPass());
}

}  // namespace UpdateSys
