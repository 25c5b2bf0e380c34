#include "game/hands/shooting/straight_projectile.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/elements/contracts.h"
#include "game/hands/throwing/throwing_hand.h"

namespace Hands {

void StraightProjectile::Describe(engine::assets::TypeDescription<StraightProjectile>& d) {
  d.Field("_checkDistance", &StraightProjectile::_checkDistance)
      .Field("_checkRadius", &StraightProjectile::_checkRadius);
}

void StraightProjectile::SetDirection(const engine::Vector3& direction) {
  _direction = NormalizedOrZero(direction);
  if (_direction != engine::Vector3(0.0f))
    GetTransform().SetRotation(engine::LookRotation(_direction));
}

void StraightProjectile::Update() {
  if (!IsCommissioned()) return;
  Lifetime -= engine::Time::Delta();
  if (Lifetime <= 0.0f) Decommission();
}

void StraightProjectile::FixedUpdate() {
  if (!IsCommissioned()) return;
  engine::Transform& self = GetTransform();
  const engine::Vector3 position =
      self.Position() + _direction * (Speed * engine::Time::FixedDelta());
  self.SetPosition(position);
  if (_direction == engine::Vector3(0.0f)) return;
  const engine::Ray sweep{position - _direction * (_checkDistance * 0.5f), _direction};
  const auto hit =
      engine::physics::Physics::SphereCast(sweep, _checkRadius, _checkDistance, Layers);
  if (!hit) return;
  if (engine::physics::Collider* collider = hit->GetCollider()) OnHit(*collider, hit->point);
}

void StraightProjectile::DamageTarget(engine::physics::Collider& collider) const {
  using Utility::ReferencingUtility;
  auto* damagable = ReferencingUtility::GetPhysRef<Data::Contracts::IDamagable>(collider);
  if (damagable == nullptr) return;
  damagable->TakeDamage(Damage, Element);
  if (Effect.Duration != 0.0f) damagable->ApplyCondition(Effect);
}

}  // namespace Hands
