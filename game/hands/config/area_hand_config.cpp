/*
 * Binds content field names to the private members of the area hand records. Each Describe takes
 * over its base's description before adding its own fields, so an air or pump record also carries
 * the shared pushes, damage and condition.
 */
#include "game/hands/config/area_hand_config.h"

namespace Data::Hands {

void AreaHandConfig::Describe(engine::assets::TypeDescription<AreaHandConfig>& d) {
  d.Inherit<ContinuousHandConfig>()
      .Field("_flyForce", &AreaHandConfig::_flyForce)
      .Field("_torque", &AreaHandConfig::_torque)
      .Field("_puppetFlyForce", &AreaHandConfig::_puppetFlyForce);
}

void AirHandConfig::Describe(engine::assets::TypeDescription<AirHandConfig>& d) {
  d.Inherit<AreaHandConfig>()
      .Field("_healthToBubble", &AirHandConfig::_healthToBubble)
      .Field("_ascentSpeed", &AirHandConfig::_ascentSpeed)
      .Field("_rotationSpeed", &AirHandConfig::_rotationSpeed)
      .Field("_delayBeforeKill", &AirHandConfig::_delayBeforeKill);
}

// At the defaults, a rate of 0.3 per second takes about 3.3 seconds to add up to the 1.0 of
// `_inflationToFly`.
void PumpHandConfig::Describe(engine::assets::TypeDescription<PumpHandConfig>& d) {
  d.Inherit<AreaHandConfig>()
      .Field("_inflationPerSecond", &PumpHandConfig::_inflationPerSecond)
      .Field("_inflationToFly", &PumpHandConfig::_inflationToFly)
      .Field("_flyAscentSpeed", &PumpHandConfig::_flyAscentSpeed)
      .Field("_flyRotationSpeed", &PumpHandConfig::_flyRotationSpeed)
      .Field("_killDelay", &PumpHandConfig::_killDelay);
}

}  // namespace Data::Hands
