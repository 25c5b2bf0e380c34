/*
 * Adds the width and colour at both ends of a strip to the content fields that every renderer has.
 */
#include "engine/render/strip_renderer.h"

namespace engine::render {

void StripRenderer::Describe(assets::TypeDescription<StripRenderer>& d) {
  d.Inherit<Renderer>()
      .Field("startWidth", &StripRenderer::startWidth_)
      .Field("endWidth", &StripRenderer::endWidth_)
      .Field("startColor", &StripRenderer::startColor_)
      .Field("endColor", &StripRenderer::endColor_);
}

}  // namespace engine::render
