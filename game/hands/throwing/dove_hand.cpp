/*
 * Holds a dove, aims it by the last accepted tap and lets it fly. `Tap` keeps the ray; `Release`
 * hides the held dove, sets up a projectile from the config and starts the fetch of another.
 * `GetWeapon` closes the loop by showing the dove and setting the ready flag that `Tap` passes to
 * `StartThrow`.
 */
#include "game/hands/throwing/dove_hand.h"

#include "game/core/hub/hub.h"
#include "game/hands/throwing/dove_projectile.h"

namespace Hands {

void DoveHand::Describe(engine::assets::TypeDescription<DoveHand>& d) {
  d.Inherit<ThrowingHand>()
      .Field("_config", &DoveHand::_config)
      .Field("_weaponOrigin", &DoveHand::_weaponOrigin)
      .Field("_doveTemplate", &DoveHand::_doveTemplate)
      .Field("_weapon", &DoveHand::_weapon)
      .Field("_shotSound", &DoveHand::_shotSound);
}

bool DoveHand::TakesConfig(const Data::Hands::HandConfig& config) const {
  return dynamic_cast<const Data::Hands::DoveHandConfig*>(&config) != nullptr;
}

void DoveHand::Awake() {
  ThrowingHand::Awake();
  BindToLifetime(Data::Hub::SwitchHand.Subscribe([this] { SetModelTrigger(kGetWeaponTrigger); }));
}

void DoveHand::OnEnable() {
  // Hides only the dove; the ready flag keeps its value.
  if (engine::GameObject* weapon = _weapon.Get()) weapon->SetActive(false);
}

void DoveHand::GetWeapon() {
  _weaponReady = true;
  if (engine::GameObject* weapon = _weapon.Get()) weapon->SetActive(true);
}

void DoveHand::Tap(const engine::Ray& ray) {
  // The ray changes only when the throw is accepted, so a refused tap keeps the earlier aim.
  if (StartThrow(_weaponReady)) _ray = ray;
}

void DoveHand::Release() {
  if (engine::GameObject* weapon = _weapon.Get()) weapon->SetActive(false);
  const engine::Transform& origin = Origin();
  // With no projectile to be had, the sound and the fetch below still run, so the hand does not
  // stall.
  if (DoveProjectile* dove = TakeProjectile<DoveProjectile>(_doveTemplate)) {
    dove->GetTransform().SetPosition(origin.Position());
    dove->Element = _config->Element();
    CalculateDirection(_ray);
    dove->SetDirection(_throwDirection);
    dove->Lifetime = _config->ProjectileLifetime();
    dove->Speed = _config->ProjectileSpeed();
    dove->Damage = _config->ProjectileDamage();
    dove->Effect = _config->Condition();
    dove->Layers = _layers;
    dove->FlyAroundSpeed = _config->FlyAroundSpeed();
    dove->AttackRate = _config->AttackRate();
    dove->FirstAttackDelay = _config->FirstAttackDelay();
  }
  PlayAt(_shotSound, origin);
  StartRoutine(FetchAnother(_weaponReady));
}

}  // namespace Hands
