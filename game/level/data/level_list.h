#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "game/level/data/level_data.h"

namespace Data::Levels {

// Every level in one flat list, for tools and debugging; the game plays by locations.
class LevelList final : public engine::assets::Asset {
 public:
  static void Describe(engine::assets::TypeDescription<LevelList>& d);

  const std::vector<const LevelData*>& AllLevels() const noexcept { return _availableLevels; }

 private:
  std::vector<const LevelData*> _availableLevels;
};

}  // namespace Data::Levels
