#include "apps/spellpath/game_hooks.h"

#include "apps/spellpath/game_types.h"
#include "game/core/update/startup.h"

namespace spellpath {

engine::app::StartupHooks GameStartupHooks() {
  engine::app::StartupHooks hooks;
  hooks.beforeFirstSceneLoad.emplace_back(&RegisterGameTypes);
  hooks.afterFirstSceneLoad.emplace_back(&UpdateSys::StartUpdatePasses);
  return hooks;
}

}  // namespace spellpath
