/*
 * Names the fields common to hand records; it calls no Inherit, being the root on which the other
 * configurations' descriptions build.
 */
#include "game/hands/config/hand_config.h"

namespace Data::Hands {

void HandConfig::Describe(engine::assets::TypeDescription<HandConfig>& d) {
  d.Field("_id", &HandConfig::_id)
      .Field("_name", &HandConfig::_name)
      .Field("_icon", &HandConfig::_icon)
      .Field("_lockedIcon", &HandConfig::_lockedIcon)
      .Field("_powerIcon", &HandConfig::_powerIcon)
      .Field("_element", &HandConfig::_element);
}

}  // namespace Data::Hands
