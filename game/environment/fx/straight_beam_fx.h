#pragma once

#include <string_view>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material_property_block.h"
#include "game/environment/fx/beam_fx.h"

namespace FX {

// A beam drawn as a two-point line from the start to the target itself (not the offset end).
// Its texture can stretch with the beam (one repeat per `_textureLengthScale` units) and
// scroll along it at `_textureScrollSpeed` per second, on the engine's frame delta.
class StraightBeamFX final : public BeamFX, public engine::FrameUpdate {
 public:
  static constexpr std::string_view _scaleOffsetProperty = "_MainTex_ST";

  static void Describe(engine::assets::TypeDescription<StraightBeamFX>& d);

  void SetStart(const engine::Vector3& pos) override;
  void SetEnd(const engine::Vector3& pos) override;
  void Update() override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::render::LineRenderer> _line;
  bool _updateScale = false;
  float _textureLengthScale = 1.0f;
  bool _updateOffset = false;
  float _textureScrollSpeed = 0.0f;
  engine::render::MaterialPropertyBlock _properties;
  engine::Vector4 _scaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
  bool _scaleWarned = false;
};

}  // namespace FX
