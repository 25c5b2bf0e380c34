#include "game/level/spawning/level_spawner.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/render_settings.h"
#include "game/core/hub/hub.h"
#include "game/core/utility/engine_ext.h"
#include "game/core/utility/saturating.h"
#include "game/core/utility/text_format.h"
#include "game/level/spawning/level_order.h"
#include "game/progression/player_profile.h"

namespace Levels {

using Data::Hub;
using Profile::PlayerProfile;

void LevelSpawner::Describe(engine::assets::TypeDescription<LevelSpawner>& d) {
  d.Field("_locationOrderConfig", &LevelSpawner::_locationOrderConfig);
}

void LevelSpawner::Awake() {
  BindToLifetime(Hub::RequestLobbyTransition.Subscribe([] { Hub::LoadLevel.OnNext(); }));
  BindToLifetime(Hub::LoadLevel.Subscribe([this] { LoadLevel(true); }));
  if (auto* scenes = engine::assets::SceneManager::Current()) {
    BindToLifetime(scenes->SceneLoaded.Subscribe(
        [this](engine::Scene* const& scene) { OnSceneLoaded(*scene); }));
  } else {
    engine::Log::Warning(Utility::EngineExt::ComponentName(*this) +
                         "The world has no scene manager; no level can be loaded.");
  }
}

void LevelSpawner::Start() {
  LoadLevel(false);
}

void LevelSpawner::LoadLevel(bool loadAsync) {
  // Unloading comes first because it needs the old `_currentLevelData`, which `GenerateLevel`
  // clears.
  UnloadCurrentLevel();
  GenerateLevel(loadAsync);
}

void LevelSpawner::UnloadCurrentLevel() {
  if (_currentLevelData == nullptr) return;
  Hub::Cleanup.OnNext();
  if (auto* scenes = engine::assets::SceneManager::Current())
    (void)scenes->UnloadSceneAsync(_currentLevelData->SceneName());
}

void LevelSpawner::GenerateLevel(bool loadAsync) {
  // Cleared before the checks below, so that after a failed choice the next unload does nothing
  // and no loaded scene is taken for the current level.
  _currentLevelData = nullptr;
  _loading.reset();
  if (_locationOrderConfig == nullptr) {
    engine::Log::Error(Utility::EngineExt::ComponentName(*this) +
                       "No LocationOrderConfig is assigned; no level is loaded.");
    return;
  }
  const LevelPosition saved{PlayerProfile::ActualLocationIndex(),
                            PlayerProfile::LocationLevelIndex()};
  const LevelChoice choice = LevelOrder::Choose(*_locationOrderConfig, saved);
  if (choice.Level == nullptr) {
    engine::Log::Error(Utility::EngineExt::ComponentName(*this) +
                       "Content error: " + choice.Problem + "; no level is loaded.");
    return;
  }
  // A corrected position is written back because `OnSceneLoaded` reads the profile again for the
  // metadata. With 5 levels, a saved level 7 is stored as 2.
  if (choice.Position.LocationIndex != saved.LocationIndex)
    PlayerProfile::SetActualLocationIndex(choice.Position.LocationIndex);
  if (choice.Position.LevelIndex != saved.LevelIndex)
    PlayerProfile::SetLocationLevelIndex(choice.Position.LevelIndex);

  // Set before the load is requested, since `OnSceneLoaded` recognises the scene by this level's
  // scene name.
  _currentLevelData = choice.Level;
  Hub::LevelGenerationStarted.OnNext(_currentLevelData);
  engine::render::RenderSettings::SetSkybox(_currentLevelData->Skybox());
  auto* scenes = engine::assets::SceneManager::Current();
  if (scenes == nullptr) return;
  if (loadAsync) {
    _loading = scenes->LoadSceneAsync(_currentLevelData->SceneName());
  } else {
    (void)scenes->LoadScene(_currentLevelData->SceneName());
  }
}

void LevelSpawner::OnSceneLoaded(const engine::Scene& scene) {
  if (_currentLevelData == nullptr || scene.Name() != _currentLevelData->SceneName()) return;
  if (_loading != nullptr && _loading->GetScene() != &scene) return;
  _loading.reset();
  Data::Levels::LevelMetaData meta;
  meta.LocationIndex = PlayerProfile::ActualLocationIndex();
  meta.LocationName = Utility::TextFormat(
      "Location_{0}", Utility::SaturatingAdd(PlayerProfile::VisualLocationIndex(), 1));
  meta.LocationLevelIndex = PlayerProfile::LocationLevelIndex();
  meta.VisualLevelIndex = PlayerProfile::VisualLevelIndex();
  meta.Name = Utility::TextFormat("Level_{0}",
                                  Utility::SaturatingAdd(PlayerProfile::VisualLevelIndex(), 1));
  meta.Reward = _currentLevelData->CompletionReward();
  Hub::LevelGenerationCompleted.OnNext(meta);
}

}  // namespace Levels
