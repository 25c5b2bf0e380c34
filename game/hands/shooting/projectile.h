#pragma once

#include "engine/assets/template.h"
#include "game/hands/shooting/straight_projectile.h"

namespace Hands {

// The meteor: on a hit it deals its damage, plays its hit effect (a pooled `ParticleFX`) at the
// hit point and is returned.
class Projectile final : public StraightProjectile {
 public:
  static void Describe(engine::assets::TypeDescription<Projectile>& d);

 protected:
  void OnHit(engine::physics::Collider& collider, const engine::Vector3& point) override;

 private:
  const engine::assets::Template* _hitFX = nullptr;
};

}  // namespace Hands
