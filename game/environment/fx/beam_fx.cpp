/*
 * Places a beam's two end transforms and keeps the start aimed at the end. SetStart comes first,
 * because SetEnd turns the start from wherever it stands.
 */
#include "game/environment/fx/beam_fx.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace FX {

void BeamFX::Describe(engine::assets::TypeDescription<BeamFX>& d) {
  d.Field("_start", &BeamFX::_start)
      .Field("_end", &BeamFX::_end)
      .Field("_endOffset", &BeamFX::_endOffset);
}

void BeamFX::Awake() {
  if (!_start || !_end) {
    engine::Log::Warning("BeamFX:: \"" + GetGameObject().Path() + "\" has no " +
                         (!_start ? "start" : "end") + " point; the beam stays where it is.");
  }
}

void BeamFX::SetStart(const engine::Vector3& pos) {
  if (engine::Transform* start = _start.Get()) start->SetPosition(pos);
}

void BeamFX::SetEnd(const engine::Vector3& pos) {
  engine::Transform* start = _start.Get();
  engine::Transform* end = _end.Get();
  if (start == nullptr || end == nullptr) return;
  // With the start facing +Z, a target at (0, 0, 10) and an offset of 0.5, the end goes to (0, 0,
  // 9.5).
  end->SetPosition(pos - start->Forward() * _endOffset);
  start->LookAt(end->Position());
}

}  // namespace FX
