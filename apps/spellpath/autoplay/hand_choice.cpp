/*
 * Lists the hand ids found in the content and applies a choice of hands to the player profile.
 * ChooseHands checks both ids against that list before it touches the profile, then unlocks and
 * selects the right hand and, if given, the left. The list must be sorted, as KnownHandIds returns
 * it, because the check is a binary search.
 */
#include "apps/spellpath/autoplay/hand_choice.h"

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "game/core/hub/hub.h"
#include "game/hands/config/hand_config.h"
#include "game/progression/player_profile.h"

namespace Autoplay {

namespace {

constexpr const char* kHandsFolder = "config/hands";

std::string Listed(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids)
    text += (text.empty() ? "" : ", ") + id;
  return text;
}

using Say = std::function<void(std::string_view)>;

void Unlock(const std::string& id, const Say& say) {
  using Profile::PlayerProfile;
  // Add reports whether the id was new; an owned hand stops here and is neither marked new nor
  // announced again.
  if (!PlayerProfile::UnlockedHandIds().Add(id)) return;
  PlayerProfile::NewHandsIds().Add(id);
  say("hand " + id + " unlocked");
  Data::Hub::HandUnlocked.OnNext(id);
}

}  // namespace

std::vector<std::string> KnownHandIds(engine::assets::AssetDatabase& assets) {
  std::vector<std::string> ids;
  for (const std::string& path : assets.ListFiles(kHandsFolder, ".json")) {
    engine::assets::LoadReport report;
    // A file that does not load is left out, so ChooseHands will reject its id as unknown.
    if (const auto* hand = assets.Load<Data::Hands::HandConfig>(path, report)) {
      ids.push_back(hand->Id());
    }
  }
  std::sort(ids.begin(), ids.end());
  // Removes only neighbouring duplicates, so it has to follow the sort.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

std::optional<std::string> ChooseHands(const std::string& right,
                                       const std::optional<std::string>& left,
                                       const std::vector<std::string>& knownIds, const Say& say) {
  // Both ids are checked before the first change, so a bad left id does not leave the right hand
  // already switched.
  for (const std::string* id : {&right, left ? &*left : nullptr}) {
    if (id == nullptr || std::binary_search(knownIds.begin(), knownIds.end(), *id)) continue;
    return "no hand has the id '" + *id + "'; the hands are: " + Listed(knownIds);
  }
  using Profile::PlayerProfile;
  Unlock(right, say);
  say("hand " + right + " selected as the right hand");
  PlayerProfile::SetSelectedRightHandId(right);
  if (left) {
    Unlock(*left, say);
    say("hand " + *left + " selected as the left hand");
    PlayerProfile::SetSelectedLeftHandId(*left);
  }
  return std::nullopt;
}

}  // namespace Autoplay
