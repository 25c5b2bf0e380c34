#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine::render {
class Material;
class MaterialPropertyBlock;
class Texture;
}  // namespace engine::render

namespace engine::render::gl {

// How a surface is blended into the picture.
enum class BlendMode { Opaque, Transparent, Additive };

// What the drawing makes of a material and a renderer's property block. A block's value wins
// over the material's:
// - colour: "_Color", else the material's main colour; emission: "_EmissionColor" (black);
// - texture: "_MainTex" with its tiling and offset "_MainTex_ST" (x, y tiling, z, w offset);
// - "_Glossiness" (0..1) sharpens the highlight; shaders named Metal or LiquidMetal shine more;
// - "_DissolveAmount" and "_DissolveValue" (0..1, the larger counts) eat the surface away, 1
//   hides it;
// - "_MetalAmount" (0..1) fades a liquid-metal coat: 1 is none of it, 0 all of it;
// - "_Inflate" (0 or more) puffs a model's parts out by that share of their size, so that a coat
//   laid over a body (glass, ice, metal, water) sits just outside it;
// - blending: shaders whose name holds "Additive" add light; "Glass", "Ice", "Transparent",
//   "Fade", "Particles", "Sprites" and "UI", and any colour with alpha below 1, are see-through;
// - shaders whose name holds "Unlit", "Particles", "Sprites" or "UI" ignore the light;
// - "_Rim" and "_Outline" (0 none, 1 the usual) set the rim light and outline, unset they follow
//   what is drawn (characters and hands have both);
// - "_Glow" (0 or more) is how much of its colour blooms: unset, shaders whose name holds "Unlit"
// or
//   "Additive" (beams, orbs, sparks) glow fully, others not at all; emission always glows.
// No material draws the error look: unlit magenta.
struct Surface {
  Color color = Colors::White;
  Color emission = Colors::Black;
  float gloss = 0.2f;
  float dissolve = 0.0f;
  float inflate = 0.0f;
  const Texture* texture = nullptr;
  Vector4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};
  BlendMode blend = BlendMode::Opaque;
  bool unlit = false;
  float glow = 0.0f;
  std::optional<float> rim;
  std::optional<float> outline;
};

inline constexpr Color kErrorColor{1.0f, 0.0f, 1.0f, 1.0f};

// `block` may be null. `tint` multiplies the colour (a model part's).
Surface SurfaceOf(const Material* material, const MaterialPropertyBlock* block,
                  const Color& tint = Colors::White);

// Multiplies the colour by `tint`; a colour that is no longer opaque is see-through.
void ApplyTint(Surface& surface, const Color& tint);

Color Multiply(const Color& a, const Color& b);

}  // namespace engine::render::gl
