#pragma once

#include "game/core/update/updatables.h"

namespace UpdateSys {

void StartUpdatePasses();

// Calls registered objects at their own low rate. Each frame a member's `TimeBeforeTickUpdate`
// goes down by the unscaled frame delta; when it reaches zero the member is called with this
// frame's delta and its countdown starts again from `UpdateTickRate` plus a random jitter in
// [`DistributionMinRange`, `DistributionMaxRange`], so that members with one rate spread over
// different frames. Overshoot is not carried over. Registration and failures follow the rules of
// `UpdateSystem` (failures log "[Update] Unhandled ex:: ").
class TickUpdateSystem {
 public:
  static constexpr float DistributionMinRange = -0.02f;
  static constexpr float DistributionMaxRange = 0.02f;

  static void StartTickUpdate(ITickUpdatable& tickable);
  static void StopTickUpdate(ITickUpdatable& tickable);

 private:
  friend void StartUpdatePasses();
  static void Init();
};

}  // namespace UpdateSys
