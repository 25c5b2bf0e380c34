#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/type_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/enemies/content_types.h"
#include "game/enemies/enemy/enemy.h"
#include "game/environment/obstacles/content_types.h"
#include "game/level/flow/control_point.h"
#include "game/level/flow/level_manager.h"
#include "game/level/player/player_controller.h"
#include "tests/game/level/level_doubles.h"
#include "tests/game/level/level_fixture.h"

namespace testing_support {

// Levels played in a world whose main scene holds the game settings (2 passive levels), the
// level progress handler, the player with its camera and, in "FlowMain", the level spawner over
// location 0 (ThreeStops, FourStops) and location 1 (ThreeStops at night).
class FlowFixture : public LevelFixture {
 protected:
  FlowFixture() {
    Enemies::RegisterContentTypes();
    Envirnoment::RegisterObstacleTypes();
    engine::assets::TypeRegistry::Global().AddComponent<TestWalker>("TestWalker");
  }

  void Boot(const std::string& mainScene = "FlowMain") {
    ASSERT_TRUE(scenes->LoadMainScene(mainScene));
    Frames(1);
  }
  Levels::LevelManager& Manager() const {
    auto* manager = world.FindFirstActive<Levels::LevelManager>();
    if (manager == nullptr) throw std::runtime_error("no level manager");
    return *manager;
  }
  Player::PlayerController& Player() const {
    return *world.FindFirstActive<Player::PlayerController>();
  }
  // Runs frames until `done` holds; false if it did not within `frames`.
  bool Until(const std::function<bool()>& done, int frames = 1000) {
    for (int i = 0; i < frames && !done(); ++i)
      Frames(1);
    return done();
  }
  // Kills every enemy of the current stop.
  void ClearStop() {
    for (const auto& enemy : Manager().CurrentControlPoint()->AllEnemies())
      if (enemy) enemy->Kill();
  }
  Enemies::Enemy& EnemyNamed(const std::string& name) const {
    for (const auto& stop : Manager().ControlPoints())
      for (const auto& enemy : stop->AllEnemies())
        if (enemy && enemy->GetGameObject().Name() == name) return *enemy;
    throw std::runtime_error("no enemy " + name);
  }
  static TestWalker& Walker(const Enemies::Enemy& enemy) {
    return *dynamic_cast<TestWalker*>(enemy.Movement());
  }
  // What the hub said since the mark.
  std::vector<std::string> Since(std::size_t mark) const {
    return std::vector<std::string>(hub.begin() + static_cast<std::ptrdiff_t>(mark), hub.end());
  }
};

}  // namespace testing_support
