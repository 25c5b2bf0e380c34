#pragma once

#include "engine/assets/describe.h"
#include "game/enemies/elements/condition.h"
#include "game/hands/config/hand_config.h"

namespace Data::Hands {

// What beam and area hands share: damage per second by kind of target (dealt as damage per
// second times the step's delta), the condition left on every step a target is hit, and the
// pushes on hit bodies.
class ContinuousHandConfig : public HandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<ContinuousHandConfig>& d);

  float CreatureDamage() const noexcept { return _creatureDamage; }
  float ProtectionDamage() const noexcept { return _protectionDamage; }
  float ObstacleDamage() const noexcept { return _obstacleDamage; }
  const Elements::Condition& Condition() const noexcept { return _condition; }
  // Force on hit rigid bodies along the hand's forward axis, at the hit point.
  float PushForce() const noexcept { return _pushForce; }
  // Force on a hit ragdoll bone.
  float PuppetPushForce() const noexcept { return _puppetPushForce; }

 protected:
  explicit ContinuousHandConfig(float puppetPushForce) : _puppetPushForce(puppetPushForce) {}

 private:
  float _creatureDamage = 0.0f;
  float _protectionDamage = 0.0f;
  float _obstacleDamage = 0.0f;
  Elements::Condition _condition;
  float _pushForce = 25.0f;
  float _puppetPushForce;
};

}  // namespace Data::Hands
