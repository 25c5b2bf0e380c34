/*
 * Binds the content field for the passive level count to the game-wide settings asset.
 */
#include "game/level/data/game_settings_config.h"

namespace Data {

void GameSettingsConfig::Describe(engine::assets::TypeDescription<GameSettingsConfig>& d) {
  d.Field("_passiveLevelsCount", &GameSettingsConfig::_passiveLevelsCount);
}

}  // namespace Data
