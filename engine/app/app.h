#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/startup_hooks.h"
#include "engine/core/world.h"
#include "engine/services/debug_options.h"

namespace engine::app {

struct AppSettings {
  WorldSettings world;
  // The persistent scene, scenes/<name>.json of the game's content; empty for an empty one.
  std::string mainScene;
  // Seeds the engine's random generator; without one the seed comes from the system.
  std::optional<std::uint64_t> seed;
};

// The running game, whichever backend drives it: boots the world (hooks, main scene, hooks) and
// steps its frames.
class App {
 public:
  using SceneBuilder = std::function<void(Scene& mainScene)>;

  App(AppSettings settings, StartupHooks hooks);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  // Runs the first start-up hooks, makes the world with its scene manager, loads the main scene
  // (then lets `buildMainScene` add to it), then runs the second hooks. False if the main scene
  // failed to load (logged); the app then runs with what it has.
  bool Boot(const SceneBuilder& buildMainScene = {});
  void Frame(float deltaTime);

  World& GetWorld() noexcept { return *world_; }
  std::uint64_t Seed() const noexcept { return seed_; }
  bool IsBooted() const noexcept { return world_ != nullptr; }
  // What the debug console offers; the game adds its own options.
  services::DebugOptionRegistry& Options() noexcept { return options_; }

 private:
  AppSettings settings_;
  StartupHooks hooks_;
  std::uint64_t seed_ = 0;
  std::unique_ptr<World> world_;
  services::DebugOptionRegistry options_;
};

}  // namespace engine::app
