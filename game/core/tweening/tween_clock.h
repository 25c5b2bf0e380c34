#pragma once

#include "engine/core/time.h"
#include "game/core/update/update_system.h"

namespace Tweening {

// The two clocks a tweener can count in: the update system's (scaled by its `TimeScale`, the
// delta it is called with) or, when it ignores that scale, the engine's game clock and frame
// delta.
struct TweenerClock {
  bool ignoreUpdateTimeScale = false;

  float Now() const {
    return ignoreUpdateTimeScale ? engine::Time::GameTime() : UpdateSys::UpdateSystem::TimeTotal();
  }
  float Delta(float dispatcherDelta) const {
    return ignoreUpdateTimeScale ? engine::Time::Delta() : dispatcherDelta;
  }
};

}  // namespace Tweening
