#include "engine/render/gl/surface.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/render/drawable_values.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace engine::render::gl {

namespace {

// Matches case-sensitive parts of the name, so "Metal" also finds "LiquidMetal".
bool NameHasAny(std::string_view name, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view w) { return name.find(w) != std::string_view::npos; });
}

}  // namespace

Color Multiply(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Surface SurfaceOf(const Material* material, const MaterialPropertyBlock* block, const Color& tint) {
  Surface s;
  if (material == nullptr) {
    s.color = Multiply(kErrorColor, tint);
    s.unlit = true;
    return s;
  }
  auto color = [&](const char* name, const Color& fallback) {
    if (block != nullptr) {
      if (const auto value = block->GetColor(name)) return *value;
    }
    return DrawnColor(*material, name, fallback);
  };
  auto number = [&](const char* name, float fallback) {
    if (block != nullptr) {
      if (const auto value = block->GetFloat(name)) return *value;
    }
    return DrawnFloat(*material, name, fallback);
  };
  const std::string_view shader = material->Shader();
  s.color = color("_Color", DrawnMainColor(*material));
  s.emission = color("_EmissionColor", Colors::Black);
  const bool metal = NameHasAny(shader, {"Metal"});
  s.gloss = std::clamp(number("_Glossiness", metal ? 0.85f : 0.2f), 0.0f, 1.0f);
  s.dissolve = std::clamp(std::max(number("_DissolveAmount", 0.0f), number("_DissolveValue", 0.0f)),
                          0.0f, 1.0f);
  s.inflate = std::max(0.0f, number("_Inflate", 0.0f));
  s.texture = block != nullptr && block->GetTexture("_MainTex") != nullptr
                  ? block->GetTexture("_MainTex")
                  : material->GetTexture("_MainTex");
  const auto st = block != nullptr ? block->GetVector("_MainTex_ST") : std::nullopt;
  s.uvTransform = st ? *st : material->GetVector("_MainTex_ST", s.uvTransform);
  auto optional = [&](const char* name) -> std::optional<float> {
    if (block != nullptr) {
      if (const auto value = block->GetFloat(name)) return std::max(0.0f, *value);
    }
    if (material->HasProperty(name)) return DrawnFloat(*material, name, 1.0f);
    return std::nullopt;
  };
  s.rim = optional("_Rim");
  s.outline = optional("_Outline");
  s.unlit = NameHasAny(shader, {"Unlit", "Particles", "Sprites", "UI"});
  s.glow = optional("_Glow").value_or(NameHasAny(shader, {"Unlit", "Additive"}) ? 1.0f : 0.0f);
  if (NameHasAny(shader, {"Additive"})) {
    s.blend = BlendMode::Additive;
  } else if (NameHasAny(shader,
                        {"Glass", "Ice", "Transparent", "Fade", "Particles", "Sprites", "UI"})) {
    s.blend = BlendMode::Transparent;
  }
  const float uncoated = std::clamp(number("_MetalAmount", 0.0f), 0.0f, 1.0f);
  ApplyTint(s, Color{tint.r, tint.g, tint.b, tint.a * (1.0f - uncoated)});
  return s;
}

void ApplyTint(Surface& surface, const Color& tint) {
  surface.color = Multiply(surface.color, tint);
  if (surface.blend == BlendMode::Opaque && surface.color.a < 0.999f)
    surface.blend = BlendMode::Transparent;
}

}  // namespace engine::render::gl
