/*
 * Reads and writes the player's skin, selection and shop records, using the skin lists for
 * defaults and prices. The Get methods return copies and may add a missing record to the profile,
 * so a change lasts only once it goes through the matching Apply method, which replaces the record
 * with the same id or appends one. Unlocking a random skin runs through both paths and ends in
 * SelectSkin, the one place here that announces a selection. Awake has to run before Instance
 * returns this manager.
 */
#include "game/progression/skins/skins_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"

namespace Skins {

namespace {

using Data::Skins::SkinData;
using Data::Skins::SkinSelectionData;
using Data::Skins::SkinShopData;
using Profile::PlayerProfile;

// A function-local static is built on first use, so it does not depend on the initialization order
// of other globals.
engine::Ref<SkinsManager>& TheInstance() {
  static engine::Ref<SkinsManager> instance;
  return instance;
}

}  // namespace

void SkinsManager::Describe(engine::assets::TypeDescription<SkinsManager>& d) {
  d.Field("_skinConfigLists", &SkinsManager::_skinConfigLists);
}

SkinsManager* SkinsManager::Instance() {
  return TheInstance().Get();
}

void SkinsManager::Awake() {
  // A second manager leaves before it touches any profile record.
  if (TheInstance() && TheInstance() != this) {
    engine::Destroy(GetGameObject());
    return;
  }
  for (const SkinConfigList* list : _skinConfigLists) {
    if (list == nullptr) continue;
    if (const SkinConfig* skin = list->DefaultSkin()) {
      // For a new player GetSkinData has just created this record locked, so the branch runs. Once
      // the default is unlocked it is skipped, which keeps a skin the player chose later from
      // being replaced at the next start.
      if (!GetSkinData(skin->Id()).Unlocked) {
        UnlockSkin(skin->Id());
        // Stored directly rather than through SelectSkin, so nothing is announced during waking.
        ApplySkinSelectionData(SkinSelectionData{list->EntityId(), skin->Id()});
      }
    }
    SkinShopData shop = GetSkinShopData(list->EntityId());
    // Prices only go up here: with a start price of 75, a stored 50 becomes 75, while a stored 112
    // stays.
    if (shop.RandomUnlockPrice < list->StartRandomUnlockPrice()) {
      shop.RandomUnlockPrice = list->StartRandomUnlockPrice();
      ApplySkinShopData(shop);
    }
  }
  // Set last, so Instance does not hand out the first manager until its records are in order.
  TheInstance() = this;
}

const SkinConfigList* SkinsManager::FindList(std::string_view entityId) const {
  for (const SkinConfigList* list : _skinConfigLists) {
    if (list != nullptr && list->EntityId() == entityId) return list;
  }
  return nullptr;
}

void SkinsManager::ReportMissingList(std::string_view entityId,
                                     std::string_view consequence) const {
  engine::Log::Warning("SkinsManager:: (" + GetGameObject().Name() + ") No skin list for \"" +
                       std::string(entityId) + "\"; " + std::string(consequence));
}

SkinData SkinsManager::GetSkinData(std::string_view id) {
  auto& records = PlayerProfile::SkinDatas();
  for (const SkinData& record : records) {
    // An absent id never equals a string, not even an empty one, so such a record is passed over.
    if (record.Id == id) return record;
  }
  return records.emplace_back(SkinData{std::string(id), false, 0});
}

void SkinsManager::ApplySkinData(const SkinData& data) {
  auto& records = PlayerProfile::SkinDatas();
  for (SkinData& record : records) {
    // Compares two optionals, so data with an absent id replaces a record whose id is absent too.
    if (record.Id == data.Id) {
      record = data;
      return;
    }
  }
  records.push_back(data);
}

SkinData SkinsManager::UnlockSkin(std::string_view id) {
  SkinData data = GetSkinData(id);
  data.Unlocked = true;
  ApplySkinData(data);
  return data;
}

// Takes no currency and leaves the shop price as it is; payment and the price increase are up to
// the caller.
SkinData SkinsManager::UnlockRandomSkin(std::string_view entityId) {
  const SkinConfigList* list = FindList(entityId);
  if (list == nullptr) {
    ReportMissingList(entityId, "nothing is unlocked.");
    return SkinData{};
  }
  // The buffer is a member so that its capacity is reused between calls; its contents mean nothing
  // outside this method.
  _buffer.clear();
  for (const SkinConfig* skin : list->AllSkins()) {
    if (skin != nullptr && !SkinIsUnlocked(skin->Id())) _buffer.push_back(skin);
  }
  const SkinConfig* chosen = list->DefaultSkin();
  if (!_buffer.empty()) {
    const int count = static_cast<int>(_buffer.size());
    // Indexing by the result relies on Range leaving out its upper bound: with three locked skins,
    // the valid indices are 0 to 2.
    chosen = _buffer[static_cast<std::size_t>(engine::Random::Range(0, count))];
  }
  if (chosen == nullptr) {
    ReportMissingList(entityId, "its list has no default skin; nothing is unlocked.");
    return SkinData{};
  }
  const SkinData data = UnlockSkin(chosen->Id());
  SelectSkin(entityId, chosen->Id());
  return data;
}

bool SkinsManager::SkinIsUnlocked(std::string_view id) const {
  for (const SkinData& record : PlayerProfile::SkinDatas()) {
    if (record.Id == id) return record.Unlocked;
  }
  return false;
}

bool SkinsManager::HasLockedSkins(std::string_view entityId) const {
  const SkinConfigList* list = FindList(entityId);
  if (list == nullptr) return false;
  return std::any_of(list->AllSkins().begin(), list->AllSkins().end(), [&](const SkinConfig* skin) {
    return skin != nullptr && !SkinIsUnlocked(skin->Id());
  });
}

bool SkinsManager::CanBuyRandomSkin(std::string_view entityId) {
  // The order matters: an entity without a list, or with everything unlocked, stops at the first
  // test, before GetSkinShopData could add a price record for it.
  return HasLockedSkins(entityId) &&
         PlayerProfile::SoftCurrency() >= GetSkinShopData(entityId).RandomUnlockPrice;
}

bool SkinsManager::CanBuyRandomSkin() {
  for (const SkinConfigList* list : _skinConfigLists) {
    if (list != nullptr && CanBuyRandomSkin(list->EntityId())) return true;
  }
  return false;
}

// Does not check that the skin is unlocked or belongs to the entity. Selecting the default for an
// entity without a record stores it but announces nothing, because the lookup has just created
// that same selection.
void SkinsManager::SelectSkin(std::string_view entityId, std::string_view skinId) {
  SkinSelectionData selection = GetSkinSelectionData(entityId);
  if (selection.SkinId == skinId) return;
  selection.SkinId = std::string(skinId);
  ApplySkinSelectionData(selection);
  // Announced after storing, so a subscriber that reads the profile finds the new skin.
  Data::Hub::SelectedSkinChanged.OnNext(selection);
}

SkinSelectionData SkinsManager::GetSkinSelectionData(std::string_view entityId) {
  auto& records = PlayerProfile::SkinSelectionDatas();
  for (const SkinSelectionData& record : records) {
    if (record.EntityId == entityId) return record;
  }
  const SkinConfigList* list = FindList(entityId);
  const SkinConfig* skin = list != nullptr ? list->DefaultSkin() : nullptr;
  // Without a list or a default skin, a selection with an empty skin id is stored.
  return records.emplace_back(
      SkinSelectionData{std::string(entityId), skin != nullptr ? skin->Id() : std::string()});
}

void SkinsManager::ApplySkinSelectionData(const SkinSelectionData& data) {
  auto& records = PlayerProfile::SkinSelectionDatas();
  for (SkinSelectionData& record : records) {
    if (record.EntityId == data.EntityId) {
      record = data;
      return;
    }
  }
  records.push_back(data);
}

SkinShopData SkinsManager::GetSkinShopData(std::string_view entityId) {
  auto& records = PlayerProfile::SkinShopDatas();
  for (const SkinShopData& record : records) {
    if (record.EntityId == entityId) return record;
  }
  const SkinConfigList* list = FindList(entityId);
  // An entity without a list gets a stored price of 0; if a list for it appears later, Awake lifts
  // that price to the list's start price.
  const int price = list != nullptr ? list->StartRandomUnlockPrice() : 0;
  return records.emplace_back(SkinShopData{std::string(entityId), price});
}

void SkinsManager::ApplySkinShopData(const SkinShopData& data) {
  auto& records = PlayerProfile::SkinShopDatas();
  for (SkinShopData& record : records) {
    if (record.EntityId == data.EntityId) {
      record = data;
      return;
    }
  }
  records.push_back(data);
}

}  // namespace Skins
