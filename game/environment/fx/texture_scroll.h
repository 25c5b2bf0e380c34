#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material_property_block.h"

namespace FX {

// The tiling and offset of a line's texture as the scrolling lines keep them: tiling x and
// offset x from the line's material ("_MainTex_ST", (1, 1, 0, 0) when it sets none), tiling y
// forced to 1 and offset y to 0.
engine::Vector4 ReadScaleOffset(const engine::render::LineRenderer& line,
                                std::string_view property);

// A texture offset moved back by `distance`, kept within (-1, 1): the texture repeats every whole
// unit, so the picture is the same, and a beam held for hours keeps the offset's precision.
float ScrolledOffset(float offset, float distance);

// Writes the tiling and offset into the block and the block into the line.
void WriteScaleOffset(engine::render::LineRenderer& line,
                      engine::render::MaterialPropertyBlock& block, std::string_view property,
                      const engine::Vector4& scaleOffset);

}  // namespace FX
