#include "apps/spellpath/game_hooks.h"

#include "apps/spellpath/game_types.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/physics_world.h"
#include "game/core/tweening/update_system_tweens.h"
#include "game/core/update/startup.h"
#include "game/progression/player_profile.h"

namespace spellpath {

namespace {

// The physics settings hold for every scene, so they are applied before the first one loads.
void ApplyPhysicsConfig(engine::World& world) {
  engine::assets::LoadReport report;
  const auto* config =
      engine::assets::AssetDatabase::Default().Load<engine::physics::PhysicsConfig>(
          kPhysicsConfigPath, report);
  if (config == nullptr) {
    engine::Log::Error(std::string("GameStartup:: The physics settings \"") + kPhysicsConfigPath +
                       "\" did not load; the defaults are used:\n" + report.ToString());
    return;
  }
  config->ApplyTo(engine::physics::PhysicsWorld::For(world));
}

void AddScreenFeedback() {
  engine::assets::LoadReport report;
  const auto* feedback = engine::assets::AssetDatabase::Default().Load<engine::assets::Template>(
      kScreenFeedbackPath, report);
  if (feedback == nullptr) {
    engine::Log::Error(std::string("GameStartup:: The screen feedback \"") + kScreenFeedbackPath +
                       "\" did not load; the game plays without it:\n" + report.ToString());
    return;
  }
  engine::assets::Instantiate(*feedback);
}

}  // namespace

engine::app::StartupHooks GameStartupHooks(bool screenFeedback) {
  engine::app::StartupHooks hooks;
  hooks.beforeFirstSceneLoad.emplace_back(&RegisterGameTypes);
  hooks.beforeFirstSceneLoad.emplace_back(&Profile::PlayerProfile::Init);
  hooks.worldCreated.emplace_back(&ApplyPhysicsConfig);
  hooks.afterFirstSceneLoad.emplace_back(&UpdateSys::StartUpdatePasses);
  hooks.afterFirstSceneLoad.emplace_back(&Tweening::StartUpdateSystemTweens);
  if (screenFeedback) hooks.afterFirstSceneLoad.emplace_back(&AddScreenFeedback);
  return hooks;
}

}  // namespace spellpath
