#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/scene_manager.h"
#include "engine/assets/template.h"
#include "engine/core/world.h"
#include "game/core/update/startup.h"
#include "game/core/update/update_system.h"
#include "tests/game/progression/fresh_profile.h"

namespace testing_support {

// A running game over the content of tests/game/level/data for a new player: the update
// passes, a scene manager, and a journal of the level signals of the hub, in order, as
// "LevelGenerationStarted First" (scene names, meta names, progress values).
class LevelFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 50.0f;

  LevelFixture();
  ~LevelFixture() override;

  engine::GameObject& Spawn(const std::string& path);
  void Frames(int count) {
    for (int i = 0; i < count; ++i)
      world.Step(kStep);
  }
  int SceneCount(const std::string& name) const;
  std::vector<std::string> Heard(const std::string& prefix) const;

  FreshProfile profile;
  engine::assets::AssetDatabase assets{LEVEL_CONTENT_DIR, "data/"};
  engine::World world;
  engine::assets::SceneManager* scenes = nullptr;
  std::vector<std::string> hub;
  engine::CompositeDisposable listening;
};

}  // namespace testing_support
