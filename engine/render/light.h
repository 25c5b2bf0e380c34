#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine::render {

// The sun: a directional light shining along its object's +Z. The window draws with the first
// enabled light on an active object (in the scenes' load order), or with a default sun from
// above and behind the camera when there is none.
class Light final : public Component {
 public:
  // Content fields: "color", "intensity".
  static void Describe(assets::TypeDescription<Light>& d);

  static Light* Main();

  const Color& GetColor() const noexcept { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float Intensity() const noexcept { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }

 private:
  Color color_ = Colors::White;
  float intensity_ = 1.0f;
};

}  // namespace engine::render
