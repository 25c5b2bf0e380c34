#include "engine/render/sprite_renderer.h"

namespace engine::render {

void SpriteRenderer::Describe(assets::TypeDescription<SpriteRenderer>& d) {
  d.Field("sprite", &SpriteRenderer::sprite_).Field("color", &SpriteRenderer::color_);
}

}  // namespace engine::render
