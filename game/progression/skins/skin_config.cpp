/*
 * Binds serialized field names to the members of the skin assets; a hand skin inherits the base
 * description, so its id loads the same way.
 */
#include "game/progression/skins/skin_config.h"

namespace Skins {

void SkinConfig::Describe(engine::assets::TypeDescription<SkinConfig>& d) {
  d.Field("_id", &SkinConfig::_id);
}

void HandSkinConfig::Describe(engine::assets::TypeDescription<HandSkinConfig>& d) {
  d.Inherit<SkinConfig>()
      .Field("_material", &HandSkinConfig::_material)
      .Field("_color", &HandSkinConfig::_color)
      .Field("_powerIcon", &HandSkinConfig::_powerIcon);
}

}  // namespace Skins
