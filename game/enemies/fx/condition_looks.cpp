#include "game/enemies/fx/condition_looks.h"

#include "engine/core/game_object.h"

namespace Enemies::FX {

namespace {
void ShowObjectOf(const engine::Component* component, bool shown) {
  if (component != nullptr) component->GetGameObject().SetActive(shown);
}
}  // namespace

void DarkEnergyEnemyFX::Describe(engine::assets::TypeDescription<DarkEnergyEnemyFX>& d) {
  d.Field("_animator", &DarkEnergyEnemyFX::_animator)
      .Field("_animatorParameter", &DarkEnergyEnemyFX::_animatorParameter);
}

void DarkEnergyEnemyFX::Play() {
  SetAnimatorFlag(_animator, _animatorParameter, true);
}

void DarkEnergyEnemyFX::Stop() {
  SetAnimatorFlag(_animator, _animatorParameter, false);
}

void FireEnemyFX::Describe(engine::assets::TypeDescription<FireEnemyFX>& d) {
  d.Field("_renderer", &FireEnemyFX::_renderer)
      .Field("_particleSystem", &FireEnemyFX::_particleSystem)
      .Field("_animator", &FireEnemyFX::_animator)
      .Field("_animatorParameter", &FireEnemyFX::_animatorParameter);
}

void FireEnemyFX::Play() {
  ShowObjectOf(_renderer.Get(), true);
  if (engine::render::ParticleSystem* particles = _particleSystem.Get()) particles->Play();
  SetAnimatorFlag(_animator, _animatorParameter, true);
}

void FireEnemyFX::Stop() {
  ShowObjectOf(_renderer.Get(), false);
  if (engine::render::ParticleSystem* particles = _particleSystem.Get()) {
    particles->Pause();
    particles->Clear();
  }
  SetAnimatorFlag(_animator, _animatorParameter, false);
}

void GreenBeamEnemyFX::Describe(engine::assets::TypeDescription<GreenBeamEnemyFX>& d) {
  d.Field("_animator", &GreenBeamEnemyFX::_animator)
      .Field("_animatorParameter", &GreenBeamEnemyFX::_animatorParameter);
}

void GreenBeamEnemyFX::Play() {
  EnemyFX::Play();
  SetAnimatorFlag(_animator, _animatorParameter, true);
}

void GreenBeamEnemyFX::Stop() {
  EnemyFX::Stop();
  SetAnimatorFlag(_animator, _animatorParameter, false);
}

void LightEnemyFX::Describe(engine::assets::TypeDescription<LightEnemyFX>& d) {
  d.Field("_renderer", &LightEnemyFX::_renderer);
}

void LightEnemyFX::Play() {
  ShowObjectOf(_renderer.Get(), true);
}

void LightEnemyFX::Stop() {
  ShowObjectOf(_renderer.Get(), false);
}

void MeteorEnemyFX::Describe(engine::assets::TypeDescription<MeteorEnemyFX>& d) {
  d.Field("_animator", &MeteorEnemyFX::_animator).Field("_parameter", &MeteorEnemyFX::_parameter);
}

void MeteorEnemyFX::Play() {
  EnemyFX::Play();
  OnUpdate();
}

void MeteorEnemyFX::OnUpdate() {
  if (engine::anim::Animator* a = _animator.Get()) a->SetTrigger(_parameter);
}

void MeteorEnemyFX::Stop() {
  EnemyFX::Stop();
  if (engine::anim::Animator* a = _animator.Get()) a->ResetTrigger(_parameter);
}

void ParticleEnemyFX::Describe(engine::assets::TypeDescription<ParticleEnemyFX>& d) {
  d.Field("_particles", &ParticleEnemyFX::_particles);
}

void ParticleEnemyFX::Play() {
  EnemyFX::Play();
  for (const auto& ref : _particles) {
    engine::render::ParticleSystem* system = ref.Get();
    if (system == nullptr) continue;
    system->GetGameObject().SetActive(true);
    system->Clear();
    system->Play();
  }
}

void ParticleEnemyFX::Stop() {
  EnemyFX::Stop();
  for (const auto& ref : _particles)
    ShowObjectOf(ref.Get(), false);
}

}  // namespace Enemies::FX
