#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "game/level/data/game_settings_config.h"

namespace Levels {

// The game settings of the main scene. One per game: the first to wake becomes `Instance`; a
// later one removes its object.
class GameSettings final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<GameSettings>& d);

  // The settings in charge, or null.
  static GameSettings* Instance();

  // The configuration's count; without a configuration, the default (said once).
  int PassiveLevelsCount() const;

 protected:
  void Awake() override;

 private:
  const Data::GameSettingsConfig* _config = nullptr;
  mutable bool _missingConfigReported = false;
};

}  // namespace Levels
