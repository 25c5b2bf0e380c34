#pragma once

#include "engine/core/ref.h"
#include "engine/render/trail_renderer.h"
#include "game/hands/shooting/straight_projectile.h"

namespace Hands {

// A shotgun pellet, drawing a trail. On a hit it plays the enemy's knife-hit effect facing back
// along its flight, knocks a hit ragdoll bone along its flight by `MaxPuppetPushForce` at the hit
// point (wherever the level lies, the push is away from the shooter), deals its damage and is
// returned.
class ShotGunProjectile final : public StraightProjectile {
 public:
  static void Describe(engine::assets::TypeDescription<ShotGunProjectile>& d);

  float MaxPuppetPushForce = 0.0f;

 protected:
  void OnActivated() override;
  void OnDecommission() override;
  void OnHit(engine::physics::Collider& collider, const engine::Vector3& point) override;

 private:
  engine::Ref<engine::render::TrailRenderer> _trail;
};

}  // namespace Hands
