#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "engine/render/material.h"

namespace Data::Levels {

// One level: the scene that holds it, the coins paid for completing it and the sky it shows.
class LevelData final : public engine::assets::Asset {
 public:
  static void Describe(engine::assets::TypeDescription<LevelData>& d);
  // Content limit: a reward is from 0 to this many coins.
  static constexpr int MaxCompletionReward = 1'000'000;

  int CompletionReward() const noexcept { return _completionReward; }
  // The scene's name: scenes/<name>.json of the content.
  const std::string& SceneName() const noexcept { return _sceneName; }
  const engine::render::Material* Skybox() const noexcept { return _skybox; }

 private:
  int _completionReward = 50;
  std::string _sceneName;
  const engine::render::Material* _skybox = nullptr;
};

}  // namespace Data::Levels
