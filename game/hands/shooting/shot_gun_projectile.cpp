#include "game/hands/shooting/shot_gun_projectile.h"

#include "engine/core/game_object.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/enemy/enemy.h"

namespace Hands {

void ShotGunProjectile::Describe(engine::assets::TypeDescription<ShotGunProjectile>& d) {
  d.Inherit<StraightProjectile>().Field("_trail", &ShotGunProjectile::_trail);
}

void ShotGunProjectile::OnActivated() {
  // A trail starts where the pellet leaves the muzzle, not where it last flew.
  if (engine::render::TrailRenderer* trail = _trail.Get()) trail->Clear();
}

void ShotGunProjectile::OnDecommission() {
  if (engine::render::TrailRenderer* trail = _trail.Get()) trail->Clear();
}

void ShotGunProjectile::OnHit(engine::physics::Collider& collider, const engine::Vector3& point) {
  using Utility::ReferencingUtility;
  if (Enemies::Enemy* enemy = ReferencingUtility::GetPhysRef<Enemies::Enemy>(collider)) {
    if (Enemies::EnemyBody* body = enemy->Body()) body->PlayKnifeHitFX(point, -Direction());
  }
  if (auto* bone = collider.GetGameObject().GetComponent<Enemies::EnemyBone>())
    bone->HitMuscle(Direction() * MaxPuppetPushForce, point);
  DamageTarget(collider);
  Decommission();
}

}  // namespace Hands
