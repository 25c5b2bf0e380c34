/*
 * Scrolls a line's texture by moving an offset kept in the component. Awake seeds it from the
 * line's material, and Update advances it and hands it to the line in a property block.
 */
#include "game/environment/fx/line_fx.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/environment/fx/texture_scroll.h"

namespace FX {

void LineFX::Describe(engine::assets::TypeDescription<LineFX>& d) {
  d.Field("_line", &LineFX::_line)
      .Field("_updateOffset", &LineFX::_updateOffset)
      .Field("_textureScrollSpeed", &LineFX::_textureScrollSpeed);
}

void LineFX::Awake() {
  if (const engine::render::LineRenderer* line = _line.Get()) {
    _scaleOffset = ReadScaleOffset(*line, _scaleOffsetProperty);
  } else {
    engine::Log::Warning("LineFX:: \"" + GetGameObject().Path() +
                         "\" has no line; nothing scrolls.");
  }
}

void LineFX::Update() {
  engine::render::LineRenderer* line = _line.Get();
  if (line == nullptr) return;
  if (_updateOffset) {
    // At a speed of 5 and a frame of 0.02 seconds the offset moves by 0.1.
    _scaleOffset.z = ScrolledOffset(_scaleOffset.z, _textureScrollSpeed * engine::Time::Delta());
  }
  WriteScaleOffset(*line, _properties, _scaleOffsetProperty, _scaleOffset);
}

}  // namespace FX
