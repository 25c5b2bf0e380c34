/*
 * Describes the knife record, which builds directly on HandConfig and so has a `_puppetPushForce`
 * separate from the continuous hands' one.
 */
#include "game/hands/config/knife_hand_config.h"

namespace Data::Hands {

void KnifeHandConfig::Describe(engine::assets::TypeDescription<KnifeHandConfig>& d) {
  d.Inherit<HandConfig>()
      .Field("_cardSpeed", &KnifeHandConfig::_cardSpeed)
      .Field("_cardDamage", &KnifeHandConfig::_cardDamage)
      .Field("_puppetPushForce", &KnifeHandConfig::_puppetPushForce);
}

}  // namespace Data::Hands
