#pragma once

#include "engine/core/routine.h"
#include "engine/core/wait.h"

namespace engine::rx {

// Routines that belong to no scene object, run by the current world at one point of each frame
// (see engine/core/world.h for the order). The first step runs at the next such point, not inside
// the call; `co_await engine::rx::NextStep()` waits for the one after. They run until they
// return or the world ends; the handle stops one early.
class MainThreadDispatcher {
 public:
  // After the frame callbacks, with the routines resumed after a frame.
  static RoutineHandle StartUpdateMicroCoroutine(Routine routine);
  // After each physics step's contact callbacks.
  static RoutineHandle StartFixedUpdateMicroCoroutine(Routine routine);
  // After the late callbacks.
  static RoutineHandle StartLateUpdateMicroCoroutine(Routine routine);
  // After rendering.
  static RoutineHandle StartEndOfFrameMicroCoroutine(Routine routine);

  // Ends a micro-routine started here; it runs no further statement.
  static void Stop(const RoutineHandle& routine);
};

inline auto NextStep() {
  return Wait::NextStep();
}

}  // namespace engine::rx
