/*
 * Exposes a world sprite's picture and tint to content under their field names.
 */
#include "engine/ui/sprite_renderer.h"

namespace engine::ui {

void SpriteRenderer::Describe(assets::TypeDescription<SpriteRenderer>& d) {
  d.Field("sprite", &SpriteRenderer::sprite_).Field("color", &SpriteRenderer::color_);
}

}  // namespace engine::ui
