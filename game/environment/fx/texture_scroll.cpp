/*
 * Reads, advances and writes a texture's scale and offset for the effects that scroll lines.
 */
#include "game/environment/fx/texture_scroll.h"

#include <cmath>
#include <string>

namespace FX {

engine::Vector4 ReadScaleOffset(const engine::render::LineRenderer& line,
                                std::string_view property) {
  const engine::Vector4 none(1.0f, 1.0f, 0.0f, 0.0f);
  const engine::render::Material* material = line.SharedMaterial();
  const engine::Vector4 read =
      material != nullptr ? material->GetVector(std::string(property), none) : none;
  // Only the x scale and x offset come from the material; the other two are fixed at 1 and 0.
  return {read.x, 1.0f, read.z, 0.0f};
}

float ScrolledOffset(float offset, float distance) {
  // The remainder keeps its sign, so -0.9 moved by 0.3 wraps from -1.2 to -0.2.
  return std::fmod(offset - distance, 1.0f);
}

void WriteScaleOffset(engine::render::LineRenderer& line,
                      engine::render::MaterialPropertyBlock& block, std::string_view property,
                      const engine::Vector4& scaleOffset) {
  block.SetVector(property, scaleOffset);
  line.SetPropertyBlock(block);
}

}  // namespace FX
