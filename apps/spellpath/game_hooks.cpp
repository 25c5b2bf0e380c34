#include "apps/spellpath/game_hooks.h"

#include "apps/spellpath/game_types.h"
#include "game/core/tweening/update_system_tweens.h"
#include "game/core/update/startup.h"
#include "game/progression/player_profile.h"

namespace spellpath {

engine::app::StartupHooks GameStartupHooks() {
  engine::app::StartupHooks hooks;
  hooks.beforeFirstSceneLoad.emplace_back(&RegisterGameTypes);
  hooks.beforeFirstSceneLoad.emplace_back(&Profile::PlayerProfile::Init);
  hooks.afterFirstSceneLoad.emplace_back(&UpdateSys::StartUpdatePasses);
  hooks.afterFirstSceneLoad.emplace_back(&Tweening::StartUpdateSystemTweens);
  return hooks;
}

}  // namespace spellpath
