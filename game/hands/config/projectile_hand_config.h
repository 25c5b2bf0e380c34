#pragma once

#include "engine/assets/describe.h"
#include "game/enemies/elements/condition.h"
#include "game/hands/config/hand_config.h"

namespace Data::Hands {

// What the hands that shoot projectiles share (doves, the shotgun, the meteor gun, the bubble
// gun): a pace, the projectiles' life, speed and damage, and a condition applied with each hit
// unless its duration is 0.
class ProjectileHandConfig : public HandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<ProjectileHandConfig>& d);

  // Shots per second (the doves' pace comes from their reload time instead).
  float FireRate() const noexcept { return _fireRate; }
  float ProjectileLifetime() const noexcept { return _projectileLifetime; }
  float ProjectileSpeed() const noexcept { return _projectileSpeed; }
  float ProjectileDamage() const noexcept { return _projectileDamage; }
  const Elements::Condition& Condition() const noexcept { return _condition; }

 protected:
  ProjectileHandConfig() = default;

 private:
  float _fireRate = 0.0f;
  float _projectileLifetime = 0.0f;
  float _projectileSpeed = 0.0f;
  float _projectileDamage = 0.0f;
  Elements::Condition _condition;
};

// Doves circle an enemy's head and peck it.
class DoveHandConfig final : public ProjectileHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<DoveHandConfig>& d);

  // Degrees per second.
  float FlyAroundSpeed() const noexcept { return _flyAroundSpeed; }
  float FirstAttackDelay() const noexcept { return _firstAttackDelay; }
  // Pecks per second.
  float AttackRate() const noexcept { return _attackRate; }

 private:
  float _flyAroundSpeed = 50.0f;
  float _firstAttackDelay = 0.2f;
  float _attackRate = 1.0f;
};

// Each shot throws `ProjectileCount` pellets, each turned by up to `SpreadAngle` degrees about
// x and about y.
class ShotGunHandConfig final : public ProjectileHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<ShotGunHandConfig>& d);

  float SpreadAngle() const noexcept { return _spreadAngle; }
  int ProjectileCount() const noexcept { return _projectileCount; }
  float MaxPuppetPushForce() const noexcept { return _maxPuppetPushForce; }

 private:
  float _spreadAngle = 5.0f;
  int _projectileCount = 4;
  float _maxPuppetPushForce = 7000.0f;
};

class MeteorHandConfig final : public ProjectileHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<MeteorHandConfig>& d);
};

// Bubbles lift the enemies they hit (at or below `HealthToBuble` of their health; with the
// default every hit enemy) and float them away to their death. `Buble` is the game's own
// spelling, which content files use.
class BubleHandConfig final : public ProjectileHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<BubleHandConfig>& d);

  float InflationPerHit() const noexcept { return _inflationPerHit; }
  float InflationToFly() const noexcept { return _inflationToFly; }
  float FlyAscentSpeed() const noexcept { return _flyAscentSpeed; }
  float FlyRotationSpeed() const noexcept { return _flyRotationSpeed; }
  float KillDelay() const noexcept { return _killDelay; }
  float HealthToBuble() const noexcept { return _healthToBuble; }

 private:
  float _inflationPerHit = 0.3f;
  float _inflationToFly = 1.0f;
  float _flyAscentSpeed = 0.0f;
  float _flyRotationSpeed = 0.0f;
  float _killDelay = 2.0f;
  float _healthToBuble = 10.0f;
};

}  // namespace Data::Hands
