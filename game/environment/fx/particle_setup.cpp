/*
 * Sets particle lifetimes from a distance, for one system or a group, through one shared helper.
 * The new lifetime is written into the system's main module.
 */
#include "game/environment/fx/particle_setup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace FX {

namespace {

void Stretch(engine::render::ParticleSystem* system, float distance, const char* owner,
             bool& warned) {
  if (system == nullptr) return;
  engine::render::ParticleMainModule& main = system->MutableMain();
  // The test keeps zero and negative speeds out of the division. A distance of 10 at a speed of 4
  // gives a lifetime of 2.5 seconds.
  if (main.startSpeed > 0.0f) {
    main.startLifetime = distance / main.startSpeed;
  } else if (!warned) {
    // The flag belongs to the component, so in a group only the first system without speed is
    // reported.
    warned = true;
    engine::Log::Warning(std::string(owner) + ":: The particles of \"" +
                         system->GetGameObject().Path() +
                         "\" have no start speed; they are not stretched to the distance.");
  }
}

}  // namespace

void ParticleSetup::Describe(engine::assets::TypeDescription<ParticleSetup>& d) {
  d.Field("_system", &ParticleSetup::_system);
}

void ParticleSetup::SetDistance(float distance) {
  Stretch(_system.Get(), distance, "ParticleSetup", _warned);
}

void ParticleGroupSetup::Describe(engine::assets::TypeDescription<ParticleGroupSetup>& d) {
  d.Field("_particles", &ParticleGroupSetup::_particles);
}

void ParticleGroupSetup::SetDistance(float distance) {
  for (const auto& system : _particles)
    Stretch(system.Get(), distance, "ParticleGroupSetup", _warned);
}

}  // namespace FX
