/*
 * Extends the plain beam with a spiral whose length follows the distance from start to target.
 */
#include "game/environment/fx/spiral_beam_fx.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace FX {

void SpiralBeamFX::Describe(engine::assets::TypeDescription<SpiralBeamFX>& d) {
  d.Inherit<BeamFX>()
      .Field("_spiralLine", &SpiralBeamFX::_spiralLine)
      .Field("_distanceError", &SpiralBeamFX::_distanceError);
}

void SpiralBeamFX::SetEnd(const engine::Vector3& pos) {
  BeamFX::SetEnd(pos);
  const engine::Transform* start = _start.Get();
  if (start == nullptr) return;
  const float length = glm::distance(start->Position(), pos);
  // Compared with the last drawn length, so slow drift adds up: drawn at 5, it skips 5.2 and
  // redraws at 5.3.
  if (std::fabs(length - _lastLength) <= _distanceError) return;
  _lastLength = length;
  if (SpiralLineDrawer* spiral = _spiralLine.Get()) spiral->SetLength(length);
}

}  // namespace FX
