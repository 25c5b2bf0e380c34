#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "engine/math/math.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"

namespace engine::physics {

struct LayerPair {
  int a = 0;
  int b = 0;
  static void Describe(assets::TypeDescription<LayerPair>& d);
};

// The game's physics settings as a configuration asset ({"type": "PhysicsConfig", "fields":
// {"gravity": [0, -9.81, 0], "fallLimit": -100, "ignoredLayerPairs": [{"a": 8, "b": 9}]}}):
// every pair of layers collides except those listed. A pair naming a layer outside 0..31 is
// logged and skipped.
class PhysicsConfig : public assets::Asset {
 public:
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  float fallLimit = PhysicsSettings{}.fallLimit;
  std::vector<LayerPair> ignoredLayerPairs;

  static void Describe(assets::TypeDescription<PhysicsConfig>& d);

  CollisionMatrix Matrix() const;
  void ApplyTo(PhysicsWorld& world) const;
};

}  // namespace engine::physics
