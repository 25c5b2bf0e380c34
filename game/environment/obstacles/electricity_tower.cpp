#include "game/environment/obstacles/electricity_tower.h"

#include "game/core/hub/hub.h"
#include "game/core/update/update_system.h"

namespace Envirnoment {

using UpdateSys::UpdateSystem;

void ElectricityTower::Describe(engine::assets::TypeDescription<ElectricityTower>& d) {
  d.Inherit<Obstacle>();
  ElectricShock::DescribeIn(d, &ElectricityTower::_shock);
}

void ElectricityTower::Awake() {
  Obstacle::Awake();
  // The cleanup returns the beams to their pools; the tower must not hold on to them.
  BindToLifetime(Data::Hub::Cleanup.Subscribe([this](const engine::rx::Unit&) { StopShock(); }));
}

void ElectricityTower::Break() {
  if (_shock.Fire(GetTransform())) UpdateSystem::StartUpdate(*this);
}

void ElectricityTower::OnSystemUpdate(float deltaTime) {
  if (!_shock.Step(deltaTime)) UpdateSystem::StopUpdate(*this);
}

void ElectricityTower::OnDisable() {
  StopShock();
}

void ElectricityTower::StopShock() {
  if (!_shock.IsRunning()) return;
  _shock.Stop();
  UpdateSystem::StopUpdate(*this);
}

}  // namespace Envirnoment
