#pragma once

#include <stdexcept>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/physics/layer_mask_field.h"

namespace Enemies {
class Enemy;
}

namespace bench {

template <class A>
const A& Load(engine::assets::AssetDatabase& assets, const char* path) {
  engine::assets::LoadReport report;
  const A* loaded = assets.Load<A>(path, report);
  if (loaded == nullptr) throw std::runtime_error(report.ToString());
  return *loaded;
}

// A stop under fire, for the projectile benchmarks: the game's 30 grunts chasing the player over
// a long floor, with the poolers, the level's tracker and the game's physics layers, and the
// player `kPlayerLead` ahead of the crowd, firing back at it. Each benchmark pools and fires its
// own projectiles.
class CrowdStop {
 public:
  static constexpr float kStep = 0.02f;
  static constexpr int kEnemies = 30;
  static constexpr std::size_t kStuckInTheFloor = 400;
  static constexpr float kPlayerLead = 11.0f;
  // What the hands hit: the ground and the enemies' layers.
  static constexpr engine::physics::LayerMask kLayers{(1u << 0) | (1u << 9) | (1u << 10)};

  explicit CrowdStop(engine::assets::AssetDatabase& assets);

  // Keeps the player ahead of the crowd; call before firing in a frame.
  void Follow();
  // Where a hand of the player fires from: spread over the width of a pair of hands.
  engine::Vector3 HandPoint() const;
  // A bone of an enemy picked at random.
  engine::Vector3 AimPoint() const;
  const engine::Vector3& Player() const noexcept { return player_; }
  bool AllStanding() const;

  engine::World world{engine::WorldSettings{kStep}};

 private:
  std::vector<Enemies::Enemy*> enemies_;
  engine::Vector3 player_{0.0f};
};

}  // namespace bench
