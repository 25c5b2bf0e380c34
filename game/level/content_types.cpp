#include "game/level/content_types.h"

#include "engine/assets/type_registry.h"
#include "engine/render/content_types.h"
#include "engine/ui/content_types.h"
#include "game/level/chain/beams_chain_controller.h"
#include "game/level/data/game_settings.h"
#include "game/level/data/game_settings_config.h"
#include "game/level/data/level_data.h"
#include "game/level/data/level_list.h"
#include "game/level/data/location_config.h"
#include "game/level/data/location_order_config.h"
#include "game/level/feedback/content_types.h"
#include "game/level/flow/control_point.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/level_progress_handler.h"
#include "game/level/player/content_types.h"
#include "game/level/spawning/level_spawner.h"
#include "game/objects/content_types.h"

namespace Levels {

void RegisterContentTypes() {
  engine::render::RegisterContentTypes();
  engine::ui::RegisterContentTypes();
  RegisterObjectTypes();
  Player::RegisterContentTypes();
  Feedback::RegisterContentTypes();
  auto& registry = engine::assets::TypeRegistry::Global();
  using namespace Data::Levels;
  registry.AddAsset<LevelData>("LevelData");
  registry.AddAsset<LocationConfig>("LocationConfig");
  registry.AddAsset<LocationOrderConfig>("LocationOrderConfig");
  registry.AddAsset<LevelList>("LevelList");
  registry.AddAsset<Data::GameSettingsConfig>("GameSettingsConfig");
  registry.AddComponent<GameSettings>("GameSettings");
  registry.AddComponent<LevelSpawner>("LevelSpawner");
  registry.AddComponent<LevelManager>("LevelManager");
  registry.AddComponent<ControlPoint>("ControlPoint");
  registry.AddComponent<BeamsChainController>("BeamsChainController");
  registry.AddComponent<LevelProgressHandler>("LevelProgressHandler");
}

}  // namespace Levels
