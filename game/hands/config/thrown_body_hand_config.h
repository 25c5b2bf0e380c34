#pragma once

#include "engine/assets/describe.h"
#include "engine/math/math.h"
#include "game/hands/config/hand_config.h"

namespace Data::Hands {

// What the boulder and the flower bomb share: a heavy body thrown and driven along a straight
// flight for `MaxDistance`, then slowed and left to physics. Neither hit applies a condition.
class ThrownBodyHandConfig : public HandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<ThrownBodyHandConfig>& d);

  // Damage of a full-strength hit (boulder) or of the blast on each collider (flower).
  float MaxDamage() const noexcept { return _maxDamage; }
  float MaxPuppetPushForce() const noexcept { return _maxPuppetPushForce; }
  // Boulder: the collision impulse that counts as full strength; flower: the blast push scale.
  float MaxImpulse() const noexcept { return _maxImpulse; }
  float Speed() const noexcept { return _speed; }
  // Authored, not read.
  float Force() const noexcept { return _force; }
  // Spin given once at the throw, as an impulse.
  const engine::Vector3& Torque() const noexcept { return _torque; }
  float Mass() const noexcept { return _mass; }
  // Length of the driven flight; it lasts MaxDistance / Speed.
  float MaxDistance() const noexcept { return _maxDistance; }
  // Factor on the velocity when the driven flight ends.
  float VelocityReduction() const noexcept { return _velocityReduction; }

 protected:
  ThrownBodyHandConfig() = default;

 private:
  float _maxDamage = 50.0f;
  float _maxPuppetPushForce = 7000.0f;
  float _maxImpulse = 50.0f;
  float _speed = 25.0f;
  float _force = 1350.0f;
  engine::Vector3 _torque{0.0f};
  float _mass = 60.0f;
  float _maxDistance = 20.0f;
  float _velocityReduction = 0.5f;
};

class EarthHandConfig final : public ThrownBodyHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<EarthHandConfig>& d);
};

class FlowerHandConfig final : public ThrownBodyHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<FlowerHandConfig>& d);
  float ExplosionRadius() const noexcept { return _explosionRadius; }

 private:
  float _explosionRadius = 5.0f;
};

}  // namespace Data::Hands
