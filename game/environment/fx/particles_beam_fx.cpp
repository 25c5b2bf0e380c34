/*
 * Extends the plain beam by passing its length to a group of particle systems whenever the end
 * moves.
 */
#include "game/environment/fx/particles_beam_fx.h"

#include <glm/geometric.hpp>

namespace FX {

void ParticlesBeamFX::Describe(engine::assets::TypeDescription<ParticlesBeamFX>& d) {
  d.Inherit<BeamFX>().Field("_particlesSetup", &ParticlesBeamFX::_particlesSetup);
}

void ParticlesBeamFX::SetEnd(const engine::Vector3& pos) {
  // Runs first, because the distance below is measured to the end it places.
  BeamFX::SetEnd(pos);
  ParticleGroupSetup* setup = _particlesSetup.Get();
  if (setup == nullptr || !_start || !_end) return;
  setup->SetDistance(glm::distance(_start->Position(), _end->Position()));
}

}  // namespace FX
