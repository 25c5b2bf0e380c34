#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "game/features/feature.h"

namespace Features {

// The hand pairs in the order the player unlocks them.
class UnlockFeatureConfig final : public engine::assets::Asset {
 public:
  static void Describe(engine::assets::TypeDescription<UnlockFeatureConfig>& d);
  const std::vector<Data::Features::Feature>& AllFeatures() const noexcept { return _features; }

 private:
  std::vector<Data::Features::Feature> _features;
};

}  // namespace Features
