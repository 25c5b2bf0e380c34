/*
 * Names the damage, condition and push fields that beam and area records share. The default of
 * `_puppetPushForce` comes from the subclass constructor: 1500 for beams, 0 for area hands.
 */
#include "game/hands/config/continuous_hand_config.h"

namespace Data::Hands {

void ContinuousHandConfig::Describe(engine::assets::TypeDescription<ContinuousHandConfig>& d) {
  d.Inherit<HandConfig>()
      .Field("_creatureDamage", &ContinuousHandConfig::_creatureDamage)
      .Field("_protectionDamage", &ContinuousHandConfig::_protectionDamage)
      .Field("_obstacleDamage", &ContinuousHandConfig::_obstacleDamage)
      .Field("_condition", &ContinuousHandConfig::_condition)
      .Field("_pushForce", &ContinuousHandConfig::_pushForce)
      .Field("_puppetPushForce", &ContinuousHandConfig::_puppetPushForce);
}

}  // namespace Data::Hands
