#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "game/environment/fx/beam_fx.h"
#include "game/environment/fx/particle_setup.h"

namespace FX {

// A beam drawn by particle systems emitted from its start: their lifetimes follow the beam's
// length so that the particles end where the beam does.
class ParticlesBeamFX final : public BeamFX {
 public:
  static void Describe(engine::assets::TypeDescription<ParticlesBeamFX>& d);

  void SetEnd(const engine::Vector3& pos) override;

 private:
  engine::Ref<ParticleGroupSetup> _particlesSetup;
};

}  // namespace FX
