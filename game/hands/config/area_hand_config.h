#pragma once

#include "engine/assets/describe.h"
#include "game/hands/config/continuous_hand_config.h"

namespace Data::Hands {

// Sphere-sweep hands (gusts, whirlpools, flames, the pump): besides the push along the hand's
// forward axis they lift and spin the bodies they hit, and push ragdoll bones forward and up
// (bones are pushed only when one of the two bone forces is non-zero).
class AreaHandConfig : public ContinuousHandConfig {
 public:
  AreaHandConfig() : ContinuousHandConfig(0.0f) {}
  static void Describe(engine::assets::TypeDescription<AreaHandConfig>& d);

  float FlyForce() const noexcept { return _flyForce; }
  // Applied only when greater than 0.
  float Torque() const noexcept { return _torque; }
  float PuppetFlyForce() const noexcept { return _puppetFlyForce; }

 private:
  float _flyForce = 0.0f;
  float _torque = 0.0f;
  float _puppetFlyForce = 0.0f;
};

// The gust lifts an enemy whose health ratio is at or below `HealthToBubble` in a bubble that
// rises and spins until it dies.
class AirHandConfig final : public AreaHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<AirHandConfig>& d);

  float HealthToBubble() const noexcept { return _healthToBubble; }
  float AscentSpeed() const noexcept { return _ascentSpeed; }
  float RotationSpeed() const noexcept { return _rotationSpeed; }
  float DelayBeforeKill() const noexcept { return _delayBeforeKill; }

 private:
  float _healthToBubble = 0.0f;
  float _ascentSpeed = 0.0f;
  float _rotationSpeed = 0.0f;
  float _delayBeforeKill = 0.0f;
};

// The pump inflates an enemy until it floats away and dies.
class PumpHandConfig final : public AreaHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<PumpHandConfig>& d);

  float InflationPerSecond() const noexcept { return _inflationPerSecond; }
  float InflationToFly() const noexcept { return _inflationToFly; }
  float FlyAscentSpeed() const noexcept { return _flyAscentSpeed; }
  float FlyRotationSpeed() const noexcept { return _flyRotationSpeed; }
  float KillDelay() const noexcept { return _killDelay; }

 private:
  float _inflationPerSecond = 0.3f;
  float _inflationToFly = 1.0f;
  float _flyAscentSpeed = 0.0f;
  float _flyRotationSpeed = 0.0f;
  float _killDelay = 2.0f;
};

}  // namespace Data::Hands
