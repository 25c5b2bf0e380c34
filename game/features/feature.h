#pragma once

#include "engine/assets/describe.h"
#include "game/hands/config/hand_config.h"

namespace Data::Features {

// Two hands unlocked together, after `LevelsToUnlock` won levels (at least 1).
struct Feature {
  const Data::Hands::HandConfig* FirstHand = nullptr;
  const Data::Hands::HandConfig* SecondHand = nullptr;
  int LevelsToUnlock = 1;

  static void Describe(engine::assets::TypeDescription<Feature>& d);
};

}  // namespace Data::Features
