#include "engine/app/app.h"

#include <random>

#include "engine/assets/asset_database.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/assert.h"
#include "engine/core/random.h"

namespace engine::app {

App::App(AppSettings settings, StartupHooks hooks)
    : settings_(settings), hooks_(std::move(hooks)) {}

App::~App() = default;

bool App::Boot(const SceneBuilder& buildMainScene) {
  ENGINE_ASSERT(world_ == nullptr, "an app boots once");
  seed_ = settings_.seed ? *settings_.seed
                         : (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
  Random::InitState(seed_);
  for (const auto& hook : hooks_.beforeFirstSceneLoad)
    hook();
  world_ = std::make_unique<World>(settings_.world);
  auto& scenes = world_->AddSystem(
      std::make_unique<assets::SceneManager>(*world_, assets::AssetDatabase::Default()));
  for (const auto& hook : hooks_.worldCreated)
    hook(*world_);
  const bool loaded = settings_.mainScene.empty() || scenes.LoadMainScene(settings_.mainScene);
  if (buildMainScene) buildMainScene(world_->MainScene());
  for (const auto& hook : hooks_.afterFirstSceneLoad)
    hook();
  return loaded;
}

void App::Frame(float deltaTime) {
  ENGINE_ASSERT(world_ != nullptr, "boot the app before stepping it");
  world_->Step(deltaTime);
}

}  // namespace engine::app
