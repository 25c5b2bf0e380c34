#pragma once

#include <memory>

#include "engine/assets/describe.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/component.h"
#include "game/level/data/level_data.h"
#include "game/level/data/location_order_config.h"

namespace Levels {

// Loads the level the saved position points to beside the main scene, and unloads the one
// before. The first level of a run loads at once when the spawner starts; every later one loads
// in the background on `LoadLevel` (fired on `RequestLobbyTransition`). It announces the start
// (`LevelGenerationStarted`) and the end (`LevelGenerationCompleted`) of every load on the hub.
//
// Content without a level at the saved position (an empty location order or location) is
// reported and nothing is loaded; the game carries on without a level.
class LevelSpawner final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<LevelSpawner>& d);

  // The level loaded or loading; null before the first load.
  const Data::Levels::LevelData* CurrentLevelData() const noexcept { return _currentLevelData; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LoadLevel(bool loadAsync);
  void UnloadCurrentLevel();
  void GenerateLevel(bool loadAsync);
  void OnSceneLoaded(const engine::Scene& scene);

  const Data::Levels::LocationOrderConfig* _locationOrderConfig = nullptr;
  const Data::Levels::LevelData* _currentLevelData = nullptr;
  // The background load under way, so that a stale load of the same scene is not announced.
  std::shared_ptr<const engine::assets::SceneOperation> _loading;
};

}  // namespace Levels
