#include "engine/render/sprite.h"

namespace engine::render {

void Sprite::Describe(assets::TypeDescription<Sprite>& d) {
  d.Field("texture", &Sprite::texture_)
      .Field("region", &Sprite::region_)
      .Field("border", &Sprite::border_)
      .Field("pivot", &Sprite::pivot_);
}

}  // namespace engine::render
