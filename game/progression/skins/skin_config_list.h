#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "game/progression/skins/skin_config.h"

namespace Skins {

// The skins of one entity (a hand, by its id): the one owned and worn from the start, all of
// them, and the price of a random unlock in the skin shop.
class SkinConfigList final : public engine::assets::Asset {
 public:
  static void Describe(engine::assets::TypeDescription<SkinConfigList>& d);

  const std::string& EntityId() const noexcept { return _entityId; }
  const SkinConfig* DefaultSkin() const noexcept { return _defaultSkinConfig; }
  const std::vector<const SkinConfig*>& AllSkins() const noexcept { return _skinConfigs; }
  int StartRandomUnlockPrice() const noexcept { return _startRandomUnlockPrice; }
  float RandomUnlockPriceIncreaseMultiplier() const noexcept {
    return _randomUnlockPriceIncreaseMultiplier;
  }

  // The skin with that id, or the default skin when none has it.
  const SkinConfig* GetById(std::string_view id) const;
  // Whether a skin with that id is in `AllSkins`.
  bool Contains(std::string_view id) const;
  // The random-unlock price after one bought unlock at `price`: times the multiplier, in single
  // precision, rounded to the nearest integer with halves to even (50, 75, 112, 168 at 1.5).
  int PriceAfterUnlock(int price) const;

 private:
  std::string _entityId;
  const SkinConfig* _defaultSkinConfig = nullptr;
  std::vector<const SkinConfig*> _skinConfigs;
  int _startRandomUnlockPrice = 50;
  float _randomUnlockPriceIncreaseMultiplier = 1.0f;
};

}  // namespace Skins
