/*
 * Describes a skin list's content fields and answers lookups and pricing over it. Lookups are
 * linear scans that skip null entries, and the price step works in float, then clamps before
 * converting back to int.
 */
#include "game/progression/skins/skin_config_list.h"

#include <cmath>
#include <limits>

namespace Skins {

void SkinConfigList::Describe(engine::assets::TypeDescription<SkinConfigList>& d) {
  d.Field("_entityId", &SkinConfigList::_entityId)
      .Field("_defaultSkinConfig", &SkinConfigList::_defaultSkinConfig)
      .Field("_skinConfigs", &SkinConfigList::_skinConfigs)
      .Field("_startRandomUnlockPrice", &SkinConfigList::_startRandomUnlockPrice)
      .Field("_randomUnlockPriceIncreaseMultiplier",
             &SkinConfigList::_randomUnlockPriceIncreaseMultiplier);
}

const SkinConfig* SkinConfigList::GetById(std::string_view id) const {
  for (const SkinConfig* skin : _skinConfigs) {
    if (skin != nullptr && skin->Id() == id) return skin;
  }
  // Null when the list has no default either, so callers must check the result.
  return _defaultSkinConfig;
}

bool SkinConfigList::Contains(std::string_view id) const {
  for (const SkinConfig* skin : _skinConfigs) {
    if (skin != nullptr && skin->Id() == id) return true;
  }
  return false;
}

int SkinConfigList::PriceAfterUnlock(int price) const {
  const float raised = static_cast<float>(price) * _randomUnlockPriceIncreaseMultiplier;
  // The default rounding mode rounds halves to even. A price beyond int's range stays at its
  // end rather than wrapping.
  const float rounded = std::nearbyint(raised);
  // Negated so that NaN takes this branch too. As a float, int's maximum becomes 2147483648, so a
  // value that passes both tests converts without overflow.
  if (!(rounded < static_cast<float>(std::numeric_limits<int>::max())))
    return std::numeric_limits<int>::max();
  if (!(rounded > static_cast<float>(std::numeric_limits<int>::min())))
    return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

}  // namespace Skins
