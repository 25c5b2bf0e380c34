#include "game/hands/shooting/pump_projectile.h"

#include "game/core/utility/referencing_utility.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/area/air_bubble.h"

namespace Hands {

void PumpProjectile::Describe(engine::assets::TypeDescription<PumpProjectile>& d) {
  d.Inherit<StraightProjectile>().Field("_bubbleTemplate", &PumpProjectile::_bubbleTemplate);
}

void PumpProjectile::OnHit(engine::physics::Collider& collider, const engine::Vector3&) {
  Enemies::Enemy* enemy = Utility::ReferencingUtility::GetPhysRef<Enemies::Enemy>(collider);
  DamageTarget(collider);
  if (enemy != nullptr && MayBubble(*enemy, HealthToBubble))
    BubbleEnemy(*enemy, _bubbleTemplate, KillDelay, FlyAscentSpeed, FlyRotationSpeed);
  Decommission();
}

}  // namespace Hands
