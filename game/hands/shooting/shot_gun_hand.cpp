#include "game/hands/shooting/shot_gun_hand.h"

#include "engine/core/random.h"
#include "engine/services/haptics.h"
#include "game/core/audio/audio_event_ext.h"
#include "game/core/hub/hub.h"
#include "game/core/update/update_system.h"
#include "game/hands/shooting/shot_gun_projectile.h"

namespace Hands {

using UpdateSys::UpdateSystem;

void ShotGunHand::Describe(engine::assets::TypeDescription<ShotGunHand>& d) {
  d.Inherit<Hand>()
      .Field("_config", &ShotGunHand::_config)
      .Field("_layers", &ShotGunHand::_layers)
      .Field("_shootOrigin", &ShotGunHand::_shootOrigin)
      .Field("_projectileTemplate", &ShotGunHand::_projectileTemplate)
      .Field("_animator", &ShotGunHand::_animator)
      .Field("shotSound", &ShotGunHand::shotSound)
      .Field("_VFX", &ShotGunHand::_VFX)
      .Field("_weapon", &ShotGunHand::_weapon);
}

bool ShotGunHand::TakesConfig(const Data::Hands::HandConfig& config) const {
  return dynamic_cast<const Data::Hands::ShotGunHandConfig*>(&config) != nullptr;
}

std::string ShotGunHand::ShotProblem() const {
  std::string problem = Gun::Problem<ShotGunProjectile>(_config, _projectileTemplate,
                                                        _shootOrigin.Get(), "ShotGunProjectile");
  // Its shot clip's key frame ends each shot.
  if (problem.empty() && !_animator) problem = "it has no animator to play the shot";
  return problem;
}

void ShotGunHand::Awake() {
  BindToLifetime(Data::Hub::SwitchHand.Subscribe([this] {
    _weaponReady = false;
    if (engine::anim::Animator* animator = _animator.Get()) animator->SetTrigger(kGetWeaponTrigger);
  }));
}

void ShotGunHand::OnEnable() {
  if (engine::GameObject* weapon = _weapon.Get()) weapon->SetActive(false);
  _weaponReady = false;
  UpdateSystem::StartUpdate(*this);
}

void ShotGunHand::OnDisable() {
  UpdateSystem::StopUpdate(*this);
}

std::span<const std::string_view> ShotGunHand::CallbackMethods() const {
  static constexpr std::string_view kMethods[] = {"GetWeapon", "OnWeaponReady", "WeaponShot"};
  return kMethods;
}

void ShotGunHand::OnCallback(std::string_view method) {
  if (method == "GetWeapon") {
    GetWeapon();
  } else if (method == "OnWeaponReady") {
    OnWeaponReady();
  } else {
    WeaponShot();
  }
}

void ShotGunHand::GetWeapon() {
  _inShoot = false;
  if (engine::GameObject* weapon = _weapon.Get()) weapon->SetActive(true);
}

void ShotGunHand::OnSystemUpdate(float deltaTime) {
  _shootTimer -= deltaTime;
}

void ShotGunHand::Tap(const engine::Ray& ray) {
  Shot(ray.GetPoint(kAimDistance));
}

void ShotGunHand::Shot(const engine::Vector3& target) {
  if (_shootTimer > 0.0f || _inShoot) return;
  if (!_gun.Allows(*this, ShotProblem())) return;
  _animator->SetTrigger(kShotTrigger);
  _inShoot = true;
  const engine::Transform& muzzle = *_shootOrigin;
  const engine::Vector3 aim = target - muzzle.Position();
  const float spread = _config->SpreadAngle();
  for (int i = 0; i < _config->ProjectileCount(); ++i) {
    const float ax = engine::Random::Range(-spread, spread);
    const float ay = engine::Random::Range(-spread, spread);
    const engine::Vector3 direction = engine::Euler(engine::Vector3(ax, ay, 0.0f)) * aim;
    if (auto* pellet = Gun::Load<ShotGunProjectile>(*_projectileTemplate, muzzle, *_config, _layers,
                                                    direction)) {
      pellet->MaxPuppetPushForce = _config->MaxPuppetPushForce();
    }
    if (shotSound != nullptr) Audio::AudioEventExt::PoolPlay(shotSound, muzzle.Position(), nullptr);
    if (engine::render::ParticleSystem* flash = _VFX.Get()) flash->Play();
  }
  _shootTimer = 1.0f / _config->FireRate();
  engine::services::Haptics::MediumPulse();
}

}  // namespace Hands
