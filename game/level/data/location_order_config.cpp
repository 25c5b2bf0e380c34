/*
 * Binds the ordered locations to their content field and looks them up by index.
 */
#include "game/level/data/location_order_config.h"

namespace Data::Levels {

void LocationOrderConfig::Describe(engine::assets::TypeDescription<LocationOrderConfig>& d) {
  d.Field("_locations", &LocationOrderConfig::_locations);
}

const LocationConfig* LocationOrderConfig::GetLocation(int index) const noexcept {
  // Negative values must be caught before the cast, which would turn -1 into a huge index.
  if (index < 0 || index >= LocationsCount()) return nullptr;
  return _locations[static_cast<std::size_t>(index)];
}

}  // namespace Data::Levels
