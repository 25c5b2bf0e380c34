/*
 * Binds the field names used in content to the private members of a sprite.
 */
#include "engine/ui/sprite.h"

namespace engine::ui {

void Sprite::Describe(assets::TypeDescription<Sprite>& d) {
  d.Field("texture", &Sprite::texture_)
      .Field("region", &Sprite::region_)
      .Field("border", &Sprite::border_)
      .Field("pivot", &Sprite::pivot_);
}

}  // namespace engine::ui
