#include "apps/spellpath/game_hooks.h"

#include <cstdio>
#include <memory>

#include "apps/spellpath/game_types.h"

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/physics_world.h"
#include "engine/services/app_events.h"
#include "engine/services/exit_request.h"
#include "game/core/tweening/update_system_tweens.h"
#include "game/core/update/startup.h"
#include "game/core/utility/material_block_lookup.h"
#include "game/core/utility/resolution_detector.h"
#include "game/progression/player_profile.h"
#include "game/services/ad_service.h"
#include "game/services/scripted_ads.h"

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

// The ad service stands beside the main scene's screens, in front of them.
void StartAdService(const AdSetup& setup) {
  engine::assets::LoadReport report;
  const auto* made = engine::assets::AssetDatabase::Default().Load<engine::assets::Template>(
      kAdServicePath, report);
  engine::GameObject* root = made != nullptr ? engine::assets::Instantiate(*made) : nullptr;
  auto* service = root != nullptr ? root->GetComponent<Services::AdService>() : nullptr;
  if (service == nullptr) {
    engine::Log::Error(std::string("GameStartup:: The ad service \"") + kAdServicePath +
                       "\" did not load; no ad is shown and no ad request is answered:\n" +
                       report.ToString());
    return;
  }
  if (!setup.overlays) {
    service->SetPresenter(
        std::make_unique<Services::ScriptedAds>(setup.answers, setup.delayFrames));
  }
  Services::RemoteConfigSource source;
  if (setup.remoteConfigFile) source.file = *setup.remoteConfigFile;
  service->SetRemoteConfigSource(std::move(source));
}

// What the screen and the camera show of the game, over the main scene.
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

engine::app::StartupHooks GameStartupHooks(AdSetup ads, bool screenFeedback) {
  engine::app::StartupHooks hooks;
  hooks.beforeFirstSceneLoad.emplace_back(&RegisterGameTypes);
  hooks.beforeFirstSceneLoad.emplace_back(&Profile::PlayerProfile::Init);
  hooks.worldCreated.emplace_back(&ApplyPhysicsConfig);
  hooks.afterFirstSceneLoad.emplace_back(&UpdateSys::StartUpdatePasses);
  hooks.afterFirstSceneLoad.emplace_back(&Tweening::StartUpdateSystemTweens);
  hooks.afterFirstSceneLoad.emplace_back(&Utility::ResolutionDetector::Capture);
  hooks.afterFirstSceneLoad.emplace_back(&Utility::MaterialBlockLookup::Init);
  hooks.afterFirstSceneLoad.emplace_back([ads = std::move(ads)] { StartAdService(ads); });
  if (screenFeedback) hooks.afterFirstSceneLoad.emplace_back(&AddScreenFeedback);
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
