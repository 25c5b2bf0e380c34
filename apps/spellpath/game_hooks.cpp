#include "apps/spellpath/game_hooks.h"

#include <cstdio>

#include "apps/spellpath/game_types.h"
#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/physics_world.h"
#include "engine/services/app_events.h"
#include "engine/services/exit_request.h"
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
                       "\" did not load:\n" + report.ToString());
    return;
  }
  config->ApplyTo(engine::physics::PhysicsWorld::For(world));
}

}  // namespace

engine::app::StartupHooks GameStartupHooks() {
  engine::app::StartupHooks hooks;
  hooks.beforeFirstSceneLoad.emplace_back(&RegisterGameTypes);
  hooks.beforeFirstSceneLoad.emplace_back(&Profile::PlayerProfile::Init);
  hooks.worldCreated.emplace_back(&ApplyPhysicsConfig);
  hooks.afterFirstSceneLoad.emplace_back(&UpdateSys::StartUpdatePasses);
  hooks.afterFirstSceneLoad.emplace_back(&Tweening::StartUpdateSystemTweens);
  return hooks;
}

std::optional<int> BootOrExitCode(engine::app::App& app) {
  engine::assets::AssetDatabase& assets = engine::assets::AssetDatabase::Default();
  assets.SetStopRequest(&engine::services::ExitRequest::Requested);
  const bool booted = app.Boot();
  // Loaded by the boot already; asked again to learn whether it did.
  engine::assets::LoadReport report;
  const bool physics =
      assets.Load<engine::physics::PhysicsConfig>(kPhysicsConfigPath, report) != nullptr;
  if (booted && physics) return std::nullopt;
  if (engine::services::ExitRequest::Requested()) {
    // Ends as any asked-for exit does: the pause saves the profile.
    engine::services::AppEvents::RaisePause(true);
    std::fprintf(stderr, "spellpath: asked to end while the game was loading; it ends\n");
    return 0;
  }
  std::fprintf(stderr,
               "spellpath: the game's %s failed to load (every problem is listed above); it "
               "cannot run without it and exits\n",
               booted ? "physics settings" : "main scene");
  return 1;
}

}  // namespace spellpath
