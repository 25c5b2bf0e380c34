/*
 * Describes the records of hands that shoot projectiles. The shared fields come from
 * ProjectileHandConfig; the four final records take them over and add only what is particular to
 * them.
 */
#include "game/hands/config/projectile_hand_config.h"

namespace Data::Hands {

void ProjectileHandConfig::Describe(engine::assets::TypeDescription<ProjectileHandConfig>& d) {
  d.Inherit<HandConfig>()
      .Field("_fireRate", &ProjectileHandConfig::_fireRate)
      .Field("_projectileLifetime", &ProjectileHandConfig::_projectileLifetime)
      .Field("_projectileSpeed", &ProjectileHandConfig::_projectileSpeed)
      .Field("_projectileDamage", &ProjectileHandConfig::_projectileDamage)
      .Field("_condition", &ProjectileHandConfig::_condition);
}

// At the default `_flyAroundSpeed` of 50 degrees per second a full circle takes 7.2 seconds.
void DoveHandConfig::Describe(engine::assets::TypeDescription<DoveHandConfig>& d) {
  d.Inherit<ProjectileHandConfig>()
      .Field("_flyAroundSpeed", &DoveHandConfig::_flyAroundSpeed)
      .Field("_firstAttackDelay", &DoveHandConfig::_firstAttackDelay)
      .Field("_attackRate", &DoveHandConfig::_attackRate);
}

void ShotGunHandConfig::Describe(engine::assets::TypeDescription<ShotGunHandConfig>& d) {
  d.Inherit<ProjectileHandConfig>()
      .Field("_spreadAngle", &ShotGunHandConfig::_spreadAngle)
      .Field("_projectileCount", &ShotGunHandConfig::_projectileCount)
      .Field("_maxPuppetPushForce", &ShotGunHandConfig::_maxPuppetPushForce);
}

// Adds no field, but as a type of its own it can be registered under its own name.
void MeteorHandConfig::Describe(engine::assets::TypeDescription<MeteorHandConfig>& d) {
  d.Inherit<ProjectileHandConfig>();
}

// `_healthToBuble` is compared with a health ratio, so its default of 10 lies above even full
// health, which is 1. Three hits of 0.3 add up to 0.9, short of the 1.0 in `_inflationToFly`; a
// fourth makes 1.2.
void BubleHandConfig::Describe(engine::assets::TypeDescription<BubleHandConfig>& d) {
  d.Inherit<ProjectileHandConfig>()
      .Field("_inflationPerHit", &BubleHandConfig::_inflationPerHit)
      .Field("_inflationToFly", &BubleHandConfig::_inflationToFly)
      .Field("_flyAscentSpeed", &BubleHandConfig::_flyAscentSpeed)
      .Field("_flyRotationSpeed", &BubleHandConfig::_flyRotationSpeed)
      .Field("_killDelay", &BubleHandConfig::_killDelay)
      .Field("_healthToBuble", &BubleHandConfig::_healthToBuble);
}

}  // namespace Data::Hands
