#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "game/core/data/skin_selection_data.h"
#include "game/progression/profile_records.h"
#include "game/progression/skins/skin_config_list.h"

namespace Skins {

// Keeps in the player's profile which skins are unlocked, which skin each entity wears and each
// entity's current random-unlock price, and unlocks random skins for the skin shop. Every record
// is read from the profile when needed; a missing one is created with its defaults and stored.
// A changed selection is announced on the hub's `SelectedSkinChanged`.
//
// One per game: the first to wake becomes `Instance`; a later one removes its object. When it
// wakes it makes sure every entity's default skin is owned and worn and every price is at
// least its list's start price (so a new player owns every default skin, and a start price
// raised by a content change applies to stored prices that were lower).
class SkinsManager final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<SkinsManager>& d);

  // The manager in charge, or null.
  static SkinsManager* Instance();

  const std::vector<const SkinConfigList*>& SkinConfigLists() const noexcept {
    return _skinConfigLists;
  }
  // The first list of that entity, or null.
  const SkinConfigList* FindList(std::string_view entityId) const;

  // The stored record, created locked when missing.
  Data::Skins::SkinData GetSkinData(std::string_view id);
  Data::Skins::SkinData UnlockSkin(std::string_view id);
  // Unlocks a locked skin of the entity, drawn uniformly, and selects it; with none locked, the
  // default skin. An entity without a list is reported and gets an empty record.
  Data::Skins::SkinData UnlockRandomSkin(std::string_view entityId);
  // A record exists and is unlocked (nothing is created).
  bool SkinIsUnlocked(std::string_view id) const;
  bool HasLockedSkins(std::string_view entityId) const;
  // The entity has locked skins and the player can pay its current price.
  bool CanBuyRandomSkin(std::string_view entityId);
  bool CanBuyRandomSkin();

  // Stores the selection and announces it, unless the entity wears that skin already.
  void SelectSkin(std::string_view entityId, std::string_view skinId);
  // The stored selection, created with the list's default skin when missing.
  Data::Skins::SkinSelectionData GetSkinSelectionData(std::string_view entityId);
  void ApplySkinSelectionData(const Data::Skins::SkinSelectionData& data);
  // The stored price, created with the list's start price when missing.
  Data::Skins::SkinShopData GetSkinShopData(std::string_view entityId);
  void ApplySkinShopData(const Data::Skins::SkinShopData& data);

 protected:
  void Awake() override;

 private:
  void ApplySkinData(const Data::Skins::SkinData& data);
  void ReportMissingList(std::string_view entityId, std::string_view consequence) const;

  std::vector<const SkinConfigList*> _skinConfigLists;
  std::vector<const SkinConfig*> _buffer;
};

}  // namespace Skins
