#include "game/core/utility/routine_utils.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "game/core/utility/engine_ext.h"
#include "game/core/utility/text_format.h"

namespace Utility {

namespace {

// Parameters by value: the coroutine frame keeps its own copies.
engine::Routine WaitThenCall(float time, std::function<void()> onComplete) {
  co_await engine::Wait::Seconds(time);
  if (onComplete) onComplete();
}

engine::Routine CountDown(float time, std::function<void()> onComplete, float increment,
                          std::function<void(float)> onIncrement, bool countUp) {
  // Elapsed time as ticks × increment, so that rounding does not pile up over many ticks; what is
  // left below a ten-thousandth of a tick is rounding, not time, and earns no extra tick.
  const float tolerance = increment * 1e-4f;
  for (int ticks = 1; time - static_cast<float>(ticks - 1) * increment > tolerance; ++ticks) {
    co_await engine::Wait::Seconds(increment);
    const float elapsed = std::min(static_cast<float>(ticks) * increment, time);
    if (onIncrement) onIncrement(countUp ? elapsed : time - elapsed);
  }
  if (onComplete) onComplete();
}

}  // namespace

engine::RoutineHandle RoutineUtils::StartWaiting(engine::Component& host, float time,
                                                 std::function<void()> onComplete) {
  return host.StartRoutine(WaitThenCall(time, std::move(onComplete)));
}

engine::RoutineHandle RoutineUtils::StartWaiting(engine::Component& host, float time,
                                                 std::function<void()> onComplete, float increment,
                                                 std::function<void(float)> onIncrement,
                                                 bool countUp) {
  if (!(increment > 0.0f)) {
    engine::Log::Warning(TextFormat(
        "RoutineUtils:: {0}An increment of {1} s never reaches the end; waiting the whole time "
        "without ticks.",
        EngineExt::ComponentName(host), increment));
    return StartWaiting(host, time, std::move(onComplete));
  }
  return host.StartRoutine(
      CountDown(time, std::move(onComplete), increment, std::move(onIncrement), countUp));
}

}  // namespace Utility
