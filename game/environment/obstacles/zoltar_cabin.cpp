#include "game/environment/obstacles/zoltar_cabin.h"

#include "game/core/hub/hub.h"
#include "game/core/update/update_system.h"
#include "game/environment/obstacles/stuck_projectiles.h"

namespace Envirnoment {

using UpdateSys::UpdateSystem;

void ZoltarCabin::Describe(engine::assets::TypeDescription<ZoltarCabin>& d) {
  d.Inherit<Barrel>()
      .Field("Origin", &ZoltarCabin::Origin)
      .Field("Destroyed", &ZoltarCabin::Destroyed);
  ElectricShock::DescribeIn(d, &ZoltarCabin::_shock);
}

void ZoltarCabin::Awake() {
  Barrel::Awake();
  BindToLifetime(Data::Hub::Cleanup.Subscribe([this](const engine::rx::Unit&) { StopShock(); }));
}

void ZoltarCabin::Break() {
  if (_explode) {
    if (_shock.Fire(GetTransform())) UpdateSystem::StartUpdate(*this);
    return;
  }
  ShowExplosion();
  PlayBreakSound();
  ReturnStuckProjectiles(GetGameObject());
  if (engine::GameObject* intact = Origin.Get()) intact->SetActive(false);
  if (engine::GameObject* wreck = Destroyed.Get()) wreck->SetActive(true);
  Explode();
  // Left broken-looking but takeable: its health is spent, so any next hit breaks it again.
  _explode = true;
  _isBroken = false;
}

void ZoltarCabin::OnSystemUpdate(float deltaTime) {
  if (!_shock.Step(deltaTime)) UpdateSystem::StopUpdate(*this);
}

void ZoltarCabin::OnDisable() {
  Barrel::OnDisable();
  StopShock();
}

void ZoltarCabin::StopShock() {
  if (!_shock.IsRunning()) return;
  _shock.Stop();
  UpdateSystem::StopUpdate(*this);
}

}  // namespace Envirnoment
