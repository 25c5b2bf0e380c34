#include "game/hands/shooting/buble_hand.h"

#include "engine/core/time.h"
#include "game/core/audio/audio_event_ext.h"
#include "game/core/hub/hub.h"
#include "game/core/update/update_system.h"
#include "game/hands/control/aim.h"
#include "game/hands/shooting/pump_projectile.h"

namespace Hands {

using UpdateSys::UpdateSystem;

void BubleHand::Describe(engine::assets::TypeDescription<BubleHand>& d) {
  d.Inherit<Hand>()
      .Field("_config", &BubleHand::_config)
      .Field("_layers", &BubleHand::_layers)
      .Field("_shootOrigin", &BubleHand::_shootOrigin)
      .Field("_projectileTemplate", &BubleHand::_projectileTemplate)
      .Field("_animator", &BubleHand::_animator)
      .Field("shotSound", &BubleHand::shotSound)
      .Field("_weapon", &BubleHand::_weapon)
      .Field("_barrel", &BubleHand::_barrel);
}

bool BubleHand::TakesConfig(const Data::Hands::HandConfig& config) const {
  return dynamic_cast<const Data::Hands::BubleHandConfig*>(&config) != nullptr;
}

std::string BubleHand::ShotProblem() const {
  return Gun::Problem<PumpProjectile>(_config, _projectileTemplate, _shootOrigin.Get(),
                                      "PumpProjectile");
}

void BubleHand::Awake() {
  BindToLifetime(Data::Hub::SwitchHand.Subscribe([this] {
    _weaponReady = false;
    if (engine::anim::Animator* animator = _animator.Get()) animator->SetTrigger(kGetWeaponTrigger);
  }));
}

void BubleHand::OnEnable() {
  if (engine::GameObject* weapon = _weapon.Get()) weapon->SetActive(false);
  _weaponReady = false;
  UpdateSystem::StartUpdate(*this);
}

void BubleHand::OnDisable() {
  UpdateSystem::StopUpdate(*this);
}

std::span<const std::string_view> BubleHand::CallbackMethods() const {
  static constexpr std::string_view kMethods[] = {"GetWeapon", "OnWeaponReady"};
  return kMethods;
}

void BubleHand::OnCallback(std::string_view method) {
  if (method == "GetWeapon") {
    GetWeapon();
  } else {
    OnWeaponReady();
  }
}

void BubleHand::GetWeapon() {
  if (engine::GameObject* weapon = _weapon.Get()) weapon->SetActive(true);
}

void BubleHand::SetAttacking(bool attacking) {
  if (engine::anim::Animator* animator = _animator.Get())
    animator->SetBool(kAttackingBool, attacking);
}

void BubleHand::StartAiming(Aim&) {
  _shootTimer = 0.0f;
  SetAttacking(true);
}

void BubleHand::EndAiming(Aim&) {
  SetAttacking(false);
}

void BubleHand::TakeAim(Aim& aim, float) {
  if (engine::Time::GameTime() > _shootTimer) Fire(aim.TargetPosition());
}

void BubleHand::Tap(const engine::Ray& ray) {
  if (engine::Time::GameTime() >= _shootTimer) Fire(ray.GetPoint(kAimDistance));
}

void BubleHand::Fire(const engine::Vector3& target) {
  if (!_gun.Allows(*this, ShotProblem())) return;
  _rotateTimer += kSpinPerShot;
  const engine::Transform& muzzle = *_shootOrigin;
  if (auto* bubble = Gun::Load<PumpProjectile>(*_projectileTemplate, muzzle, *_config, _layers,
                                               target - muzzle.Position())) {
    bubble->KillDelay = _config->KillDelay();
    bubble->FlyAscentSpeed = _config->FlyAscentSpeed();
    bubble->FlyRotationSpeed = _config->FlyRotationSpeed();
    bubble->HealthToBubble = _config->HealthToBuble();
  }
  if (shotSound != nullptr) Audio::AudioEventExt::PoolPlay(shotSound, muzzle.Position(), nullptr);
  _shootTimer = engine::Time::GameTime() + 1.0f / _config->FireRate();
}

void BubleHand::OnSystemUpdate(float deltaTime) {
  if (_rotateTimer <= 0.0f) return;
  if (engine::Transform* barrel = _barrel.Get())
    barrel->SetLocalRotation(barrel->LocalRotation() *
                             engine::Euler(engine::Vector3(0.0f, 0.0f, 360.0f * deltaTime)));
  _rotateTimer -= deltaTime;
}

}  // namespace Hands
