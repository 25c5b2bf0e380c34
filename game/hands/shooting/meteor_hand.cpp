#include "game/hands/shooting/meteor_hand.h"

#include "game/core/audio/audio_event_ext.h"
#include "game/hands/control/aim.h"
#include "game/hands/shooting/projectile.h"

namespace Hands {

void MeteorHand::Describe(engine::assets::TypeDescription<MeteorHand>& d) {
  d.Inherit<Hand>()
      .Field("_config", &MeteorHand::_config)
      .Field("_layers", &MeteorHand::_layers)
      .Field("_shootOrigin", &MeteorHand::_shootOrigin)
      .Field("_projectileTemplate", &MeteorHand::_projectileTemplate)
      .Field("_animator", &MeteorHand::_animator)
      .Field("shotSound", &MeteorHand::shotSound);
}

bool MeteorHand::TakesConfig(const Data::Hands::HandConfig& config) const {
  return dynamic_cast<const Data::Hands::MeteorHandConfig*>(&config) != nullptr;
}

std::string MeteorHand::ShotProblem() const {
  return Gun::Problem<Projectile>(_config, _projectileTemplate, _shootOrigin.Get(), "Projectile");
}

void MeteorHand::SetAttacking(bool attacking) {
  if (engine::anim::Animator* animator = _animator.Get())
    animator->SetBool(kAttackingBool, attacking);
}

void MeteorHand::StartAiming(Aim&) {
  _shootTimer = 0.0f;
  SetAttacking(true);
}

void MeteorHand::EndAiming(Aim&) {
  SetAttacking(false);
}

void MeteorHand::TakeAim(Aim& aim, float deltaTime) {
  _shootTimer -= deltaTime;
  if (_shootTimer > 0.0f) return;
  if (!_gun.Allows(*this, ShotProblem())) return;
  const engine::Transform& muzzle = *_shootOrigin;
  Gun::Load<Projectile>(*_projectileTemplate, muzzle, *_config, _layers,
                        aim.TargetPosition() - muzzle.Position());
  if (shotSound != nullptr) Audio::AudioEventExt::PoolPlay(shotSound, muzzle.Position(), nullptr);
  _shootTimer = 1.0f / _config->FireRate();
}

}  // namespace Hands
