/*
 * Plays a pooled group of particle systems and can return it after a countdown. OnCommission
 * restarts the systems and, for a disappearing effect, subscribes to the update system, whose
 * ticks run the time down to Decommission.
 */
#include "game/environment/fx/particle_fx.h"

#include "game/core/update/update_system.h"

namespace FX {

using UpdateSys::UpdateSystem;

void ParticleFX::Describe(engine::assets::TypeDescription<ParticleFX>& d) {
  d.Field("_disappear", &ParticleFX::_disappear)
      .Field("_lifeTime", &ParticleFX::_lifeTime)
      .Field("_particleSystems", &ParticleFX::_particleSystems);
}

void ParticleFX::OnCommission() {
  Restart();
  if (_disappear) {
    // Refilled on each commission, because a pooled effect comes back with its old countdown used
    // up.
    _timeLeft = _lifeTime;
    UpdateSystem::StartUpdate(*this);
  }
}

void ParticleFX::OnDisable() {
  // Covers an effect disabled before its time ran out, which would otherwise stay subscribed.
  UpdateSystem::StopUpdate(*this);
}

void ParticleFX::OnSystemUpdate(float deltaTime) {
  _timeLeft -= deltaTime;
  if (_timeLeft > 0.0f) return;
  UpdateSystem::StopUpdate(*this);
  Decommission();
}

void ParticleFX::SetPosition(const engine::Vector3& position) {
  GetTransform().SetPosition(position);
}

void ParticleFX::SetParent(engine::Transform* parent) {
  GetTransform().SetParent(parent, true);
}

void ParticleFX::Restart() {
  for (const auto& system : _particleSystems) {
    if (engine::render::ParticleSystem* s = system.Get()) {
      // Clearing first removes particles left over from the previous use.
      s->Clear();
      s->Play();
    }
  }
}

void ParticleFX::Play() {
  for (const auto& system : _particleSystems)
    if (engine::render::ParticleSystem* s = system.Get()) s->Play();
}

void ParticleFX::Stop() {
  for (const auto& system : _particleSystems)
    if (engine::render::ParticleSystem* s = system.Get()) s->Stop();
}

}  // namespace FX
