#include "game/ui/leaderboard/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/ui/leaderboard/leaderboard_config.h"
#include "game/ui/leaderboard/leaderboard_item.h"
#include "game/ui/leaderboard/leaderboard_ui.h"

namespace UI::Leaderboard {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddAsset<LeaderboardConfig>("LeaderboardConfig");
  registry.AddAsset<PlayersNames>("PlayersNames");
  registry.AddComponent<LeaderboardItem>("LeaderboardItem");
  registry.AddComponent<LeaderboardUI>("LeaderboardUI");
}

}  // namespace UI::Leaderboard
