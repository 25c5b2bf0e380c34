/*
 * Hands a suspended routine to the current world's scheduler, together with the frame and the
 * absolute game time its wait counts from.
 */
#include "engine/core/wait.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::Wait::detail {

void Schedule(engine::detail::RoutineRunner& runner, WaitKind kind, float seconds,
              Ref<Trackable> target, std::function<bool()> condition) {
  World* world = World::Current();
  if (world == nullptr) {
    Log::Error("Routine:: A routine waited with no world running; it ends.");
    // Without a world no scheduler could resume the routine, so it is stopped.
    runner.Stop();
    return;
  }
  const FrameClock& clock = world->Clock();
  world->Routines().Schedule(runner, kind, clock.frameCount, clock.time + seconds,
                             std::move(target), std::move(condition));
}

}  // namespace engine::Wait::detail
