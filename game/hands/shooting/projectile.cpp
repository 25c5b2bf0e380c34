#include "game/hands/shooting/projectile.h"

#include "game/core/pooling/pooling_ext.h"
#include "game/environment/fx/particle_fx.h"

namespace Hands {

void Projectile::Describe(engine::assets::TypeDescription<Projectile>& d) {
  d.Inherit<StraightProjectile>().Field("_hitFX", &Projectile::_hitFX);
}

void Projectile::OnHit(engine::physics::Collider& collider, const engine::Vector3& point) {
  DamageTarget(collider);
  if (_hitFX != nullptr) {
    if (auto* fx = Pooling::PoolingExt::Pool<FX::ParticleFX>(*_hitFX)) {
      fx->SetPosition(point);
      fx->Play();
    }
  }
  Decommission();
}

}  // namespace Hands
