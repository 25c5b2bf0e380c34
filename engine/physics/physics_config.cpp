/*
 * Binds the physics settings to their content field names and applies them to a world. The listed
 * layer pairs are turned into a collision matrix, which is handed over together with gravity and
 * the fall limit.
 */
#include "engine/physics/physics_config.h"

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace engine::physics {

void LayerPair::Describe(assets::TypeDescription<LayerPair>& d) {
  d.Field("a", &LayerPair::a).Field("b", &LayerPair::b);
}

void PhysicsConfig::Describe(assets::TypeDescription<PhysicsConfig>& d) {
  d.Field("gravity", &PhysicsConfig::gravity)
      .Field("fallLimit", &PhysicsConfig::fallLimit)
      .Field("ignoredLayerPairs", &PhysicsConfig::ignoredLayerPairs);
}

CollisionMatrix PhysicsConfig::Matrix() const {
  // A new matrix has every pair colliding, so only the exceptions need to be written; a pair
  // listed twice or in reverse order changes nothing more.
  CollisionMatrix matrix;
  for (const LayerPair& pair : ignoredLayerPairs) {
    // SetCollides would drop such a pair silently; checking here lets the log name the asset and
    // the pair.
    if (pair.a < 0 || pair.a > 31 || pair.b < 0 || pair.b > 31) {
      Log::Error("PhysicsConfig '" + AssetPath() + "': layer pair (" + std::to_string(pair.a) +
                 ", " + std::to_string(pair.b) + ") names a layer outside 0..31; it is skipped.");
      continue;
    }
    matrix.SetCollides(pair.a, pair.b, false);
  }
  return matrix;
}

void PhysicsConfig::ApplyTo(PhysicsWorld& world) const {
  world.SetGravity(gravity);
  world.SetFallLimit(fallLimit);
  world.SetCollisionMatrix(Matrix());
}

}  // namespace engine::physics
