#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"

namespace Data {

// Settings that hold for the whole game.
class GameSettingsConfig final : public engine::assets::Asset {
 public:
  static constexpr int DefaultPassiveLevelsCount = 2;

  static void Describe(engine::assets::TypeDescription<GameSettingsConfig>& d);

  // How many levels at the start of the game have enemies that do not attack.
  int PassiveLevelsCount() const noexcept { return _passiveLevelsCount; }

 private:
  int _passiveLevelsCount = DefaultPassiveLevelsCount;
};

}  // namespace Data
