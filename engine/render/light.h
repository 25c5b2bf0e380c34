#pragma once

#include <span>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine::render {

// Whether the sun casts shadows: none, or soft-edged ones.
enum class LightShadows { None, Soft };

}  // namespace engine::render

template <>
struct engine::assets::EnumNames<engine::render::LightShadows> {
  using T = engine::render::LightShadows;
  static constexpr EnumEntry<T> kEntries[] = {{"None", T::None}, {"Soft", T::Soft}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

namespace engine::render {

// The sun: a directional light shining along its object's +Z. The window draws with the first
// enabled light on an active object (in the scenes' load order), or, when there is none, with
// the sun of the level's sky (see RenderSettings) or a default one from above and behind the
// camera.
//
// Its shadows fall on what receives them up to `shadowDistance` metres from the camera, and take
// away `shadowStrength` (0 to 1) of the sun's light where they fall.
class Light final : public Component {
 public:
  static constexpr float kDefaultShadowDistance = 30.0f;
  static constexpr float kDefaultShadowStrength = 0.85f;

  // Content fields: "color", "intensity", "shadows", "shadowStrength", "shadowDistance".
  static void Describe(assets::TypeDescription<Light>& d);

  static Light* Main();

  const Color& GetColor() const noexcept { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float Intensity() const noexcept { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  LightShadows Shadows() const noexcept { return shadows_; }
  void SetShadows(LightShadows shadows) { shadows_ = shadows; }
  float ShadowStrength() const noexcept { return shadowStrength_; }
  void SetShadowStrength(float strength) { shadowStrength_ = strength; }
  float ShadowDistance() const noexcept { return shadowDistance_; }
  void SetShadowDistance(float metres) { shadowDistance_ = metres; }

 private:
  Color color_ = Colors::White;
  float intensity_ = 1.0f;
  LightShadows shadows_ = LightShadows::Soft;
  float shadowStrength_ = kDefaultShadowStrength;
  float shadowDistance_ = kDefaultShadowDistance;
};

}  // namespace engine::render
