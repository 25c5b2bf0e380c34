#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "game/environment/fx/beam_fx.h"
#include "game/environment/fx/spiral_line_drawer.h"

namespace FX {

// A beam drawn as a spiral from its start: the spiral is redrawn only when the beam's length
// has changed by more than `_distanceError` since the last drawing, so a beam held on a moving
// target does not rebuild its line every frame.
class SpiralBeamFX final : public BeamFX {
 public:
  static void Describe(engine::assets::TypeDescription<SpiralBeamFX>& d);

  void SetEnd(const engine::Vector3& pos) override;

 private:
  engine::Ref<SpiralLineDrawer> _spiralLine;
  float _distanceError = 0.25f;
  float _lastLength = 0.0f;
};

}  // namespace FX
