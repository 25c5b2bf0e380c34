#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "game/level/data/location_config.h"

namespace Data::Levels {

// The locations in the order the game goes through them: the first is played once, the second
// repeats for ever.
class LocationOrderConfig final : public engine::assets::Asset {
 public:
  static void Describe(engine::assets::TypeDescription<LocationOrderConfig>& d);

  int LocationsCount() const noexcept { return static_cast<int>(_locations.size()); }
  // The location at `index`, or null outside the list (or for an empty entry).
  const LocationConfig* GetLocation(int index) const noexcept;
  const std::vector<const LocationConfig*>& Locations() const noexcept { return _locations; }

 private:
  std::vector<const LocationConfig*> _locations;
};

}  // namespace Data::Levels
