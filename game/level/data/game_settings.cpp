/*
 * Holds the one `GameSettings` in charge in a function-local static, which `Awake` claims and
 * `Instance` reads, and answers how many opening levels are passive.
 */
#include "game/level/data/game_settings.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "game/core/utility/engine_ext.h"

namespace Levels {
namespace {

engine::Ref<GameSettings>& TheInstance() {
  static engine::Ref<GameSettings> instance;
  return instance;
}

}  // namespace

void GameSettings::Describe(engine::assets::TypeDescription<GameSettings>& d) {
  d.Field("_config", &GameSettings::_config);
}

GameSettings* GameSettings::Instance() {
  return TheInstance().Get();
}

void GameSettings::Awake() {
  // Waking the instance already in charge is harmless. A duplicate loses its whole object, so the
  // other components on that object go too.
  if (TheInstance() && TheInstance() != this) {
    engine::Destroy(GetGameObject());
    return;
  }
  TheInstance() = this;
}

int GameSettings::PassiveLevelsCount() const {
  if (_config != nullptr) return _config->PassiveLevelsCount();
  // The flag is mutable so that this const getter can warn once per component; the default is
  // still returned on every call.
  if (!_missingConfigReported) {
    _missingConfigReported = true;
    engine::Log::Warning(Utility::EngineExt::ComponentName(*this) +
                         "No GameSettingsConfig is assigned; the first " +
                         std::to_string(Data::GameSettingsConfig::DefaultPassiveLevelsCount) +
                         " levels are passive.");
  }
  return Data::GameSettingsConfig::DefaultPassiveLevelsCount;
}

}  // namespace Levels
