#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Utility {

// Timers as routines on a host component: they end, without calling back, when the host is
// disabled, deactivated or destroyed. The returned handle stops them early.
class RoutineUtils {
 public:
  // Waits `time` seconds of game time, then calls `onComplete`.
  static engine::RoutineHandle StartWaiting(engine::Component& host, float time,
                                            std::function<void()> onComplete);

  // A countdown: every `increment` seconds calls `onIncrement` with the time elapsed so far
  // (`countUp`) or the time left, until no time is left, then calls `onComplete`. With time 3
  // and increment 1 the ticks report 2, 1, 0 (or 1, 2, 3). The reported times never pass the
  // ends of [0, time]; a time that is not positive completes at once. A non-positive increment
  // would never get anywhere: it is refused with a warning, and the routine waits the whole time at
  // once.
  static engine::RoutineHandle StartWaiting(engine::Component& host, float time,
                                            std::function<void()> onComplete, float increment,
                                            std::function<void(float)> onIncrement, bool countUp);
};

}  // namespace Utility
