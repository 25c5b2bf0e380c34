#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "game/level/data/level_data.h"

namespace Data::Levels {

// One location: its levels in the order they are played, and the icon of the location bar.
class LocationConfig final : public engine::assets::Asset {
 public:
  static void Describe(engine::assets::TypeDescription<LocationConfig>& d);

  const engine::render::Sprite* Icon() const noexcept { return _icon; }
  int LevelsCount() const noexcept { return static_cast<int>(_levels.size()); }
  // The level at `index`, or null outside the list (or for an empty entry).
  const LevelData* GetLevel(int index) const noexcept;
  const std::vector<const LevelData*>& Levels() const noexcept { return _levels; }

 private:
  const engine::render::Sprite* _icon = nullptr;
  std::vector<const LevelData*> _levels;
};

}  // namespace Data::Levels
