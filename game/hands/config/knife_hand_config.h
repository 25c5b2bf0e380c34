#pragma once

#include "engine/assets/describe.h"
#include "game/hands/config/hand_config.h"

namespace Data::Hands {

// Thrown knives and cards: each hit deals a fixed damage and leaves no condition.
class KnifeHandConfig final : public HandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<KnifeHandConfig>& d);

  float CardSpeed() const noexcept { return _cardSpeed; }
  float CardDamage() const noexcept { return _cardDamage; }
  // Force on the hit ragdoll bone along the flight direction.
  float PuppetPushForce() const noexcept { return _puppetPushForce; }

 private:
  float _cardSpeed = 0.0f;
  float _cardDamage = 0.0f;
  float _puppetPushForce = 0.0f;
};

}  // namespace Data::Hands
