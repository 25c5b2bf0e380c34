/*
 * Draws a beam as a line whose two positions follow SetStart and SetEnd, while Update adjusts the
 * texture's scale and offset each frame. Both live in one vector, seeded in Awake and sent to the
 * line through a property block.
 */
#include "game/environment/fx/straight_beam_fx.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/environment/fx/texture_scroll.h"

namespace FX {

void StraightBeamFX::Describe(engine::assets::TypeDescription<StraightBeamFX>& d) {
  d.Inherit<BeamFX>()
      .Field("_line", &StraightBeamFX::_line)
      .Field("_updateScale", &StraightBeamFX::_updateScale)
      .Field("_textureLengthScale", &StraightBeamFX::_textureLengthScale)
      .Field("_updateOffset", &StraightBeamFX::_updateOffset)
      .Field("_textureScrollSpeed", &StraightBeamFX::_textureScrollSpeed);
}

void StraightBeamFX::Awake() {
  // The override hides the base version, so its check for missing end points has to be called
  // explicitly.
  BeamFX::Awake();
  engine::render::LineRenderer* line = _line.Get();
  if (line == nullptr) {
    engine::Log::Warning("StraightBeamFX:: \"" + GetGameObject().Path() +
                         "\" has no line; the beam is not drawn.");
    return;
  }
  // SetStart and SetEnd write positions 0 and 1, so the line needs both to exist.
  line->SetPositionCount(2);
  if (_updateScale || _updateOffset) _scaleOffset = ReadScaleOffset(*line, _scaleOffsetProperty);
}

void StraightBeamFX::SetStart(const engine::Vector3& pos) {
  BeamFX::SetStart(pos);
  if (engine::render::LineRenderer* line = _line.Get()) line->SetPosition(0, pos);
}

void StraightBeamFX::SetEnd(const engine::Vector3& pos) {
  BeamFX::SetEnd(pos);
  if (engine::render::LineRenderer* line = _line.Get()) line->SetPosition(1, pos);
}

void StraightBeamFX::Update() {
  engine::render::LineRenderer* line = _line.Get();
  if (line == nullptr || !(_updateScale || _updateOffset)) return;
  if (_updateScale && _start && _end) {
    if (_textureLengthScale != 0.0f) {
      // Measured to the offset end, not to the target where the line stops. A distance of 6 with a
      // length scale of 2 gives 3 repeats.
      _scaleOffset.x = glm::distance(_start->Position(), _end->Position()) / _textureLengthScale;
    } else if (!_scaleWarned) {
      _scaleWarned = true;
      engine::Log::Warning("StraightBeamFX:: \"" + GetGameObject().Path() +
                           "\" has a texture length scale of 0; its texture does not stretch.");
    }
  }
  if (_updateOffset) {
    _scaleOffset.z = ScrolledOffset(_scaleOffset.z, _textureScrollSpeed * engine::Time::Delta());
  }
  // Written once, after both changes, so scale and offset reach the line together.
  WriteScaleOffset(*line, _properties, _scaleOffsetProperty, _scaleOffset);
}

}  // namespace FX
