/*
 * Binds a location's icon and levels to content fields and looks levels up by index.
 */
#include "game/level/data/location_config.h"

namespace Data::Levels {

void LocationConfig::Describe(engine::assets::TypeDescription<LocationConfig>& d) {
  d.Field("_icon", &LocationConfig::_icon).Field("_levels", &LocationConfig::_levels);
}

const LevelData* LocationConfig::GetLevel(int index) const noexcept {
  // With three levels, 0 to 2 pass while -1 and 3 give null.
  if (index < 0 || index >= LevelsCount()) return nullptr;
  return _levels[static_cast<std::size_t>(index)];
}

}  // namespace Data::Levels
