#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {
class AssetDatabase;
}

namespace Autoplay {

// The ids of every hand configuration the content has (config/hands), sorted.
std::vector<std::string> KnownHandIds(engine::assets::AssetDatabase& assets);

// Selects hands by id, as a player choosing in the laboratory does: the right hand, then the
// left one if given. A hand the player does not own yet is unlocked first, as the debug options
// unlock it (owned, marked new, announced with `HandUnlocked`); selecting fires
// `RightHandChanged` / `LeftHandChanged`, and the player brings the right hand up. Each step is
// told to `say` as it happens. An id that names no hand changes nothing: the error comes back.
std::optional<std::string> ChooseHands(const std::string& right,
                                       const std::optional<std::string>& left,
                                       const std::vector<std::string>& knownIds,
                                       const std::function<void(std::string_view)>& say);

}  // namespace Autoplay
