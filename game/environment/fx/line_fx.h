#pragma once

#include <string_view>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material_property_block.h"

namespace FX {

// A line whose texture scrolls along it at `_textureScrollSpeed` per second (engine frame
// delta) while the component is active.
class LineFX final : public engine::Component, public engine::FrameUpdate {
 public:
  static constexpr std::string_view _scaleOffsetProperty = "_MainTex_ST";

  static void Describe(engine::assets::TypeDescription<LineFX>& d);

  void Update() override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::render::LineRenderer> _line;
  bool _updateOffset = true;
  float _textureScrollSpeed = 5.0f;
  engine::render::MaterialPropertyBlock _properties;
  engine::Vector4 _scaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
};

}  // namespace FX
