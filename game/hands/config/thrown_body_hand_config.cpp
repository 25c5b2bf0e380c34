/*
 * Describes the thrown-body records: the boulder takes the shared fields as they are, and the
 * flower adds its blast radius.
 */
#include "game/hands/config/thrown_body_hand_config.h"

namespace Data::Hands {

void ThrownBodyHandConfig::Describe(engine::assets::TypeDescription<ThrownBodyHandConfig>& d) {
  d.Inherit<HandConfig>()
      .Field("_maxDamage", &ThrownBodyHandConfig::_maxDamage)
      .Field("_maxPuppetPushForce", &ThrownBodyHandConfig::_maxPuppetPushForce)
      .Field("_maxImpulse", &ThrownBodyHandConfig::_maxImpulse)
      .Field("_speed", &ThrownBodyHandConfig::_speed)
      .Field("_force", &ThrownBodyHandConfig::_force)
      .Field("_torque", &ThrownBodyHandConfig::_torque)
      .Field("_mass", &ThrownBodyHandConfig::_mass)
      .Field("_maxDistance", &ThrownBodyHandConfig::_maxDistance)
      .Field("_velocityReduction", &ThrownBodyHandConfig::_velocityReduction);
}

void EarthHandConfig::Describe(engine::assets::TypeDescription<EarthHandConfig>& d) {
  d.Inherit<ThrownBodyHandConfig>();
}

void FlowerHandConfig::Describe(engine::assets::TypeDescription<FlowerHandConfig>& d) {
  d.Inherit<ThrownBodyHandConfig>().Field("_explosionRadius", &FlowerHandConfig::_explosionRadius);
}

}  // namespace Data::Hands
