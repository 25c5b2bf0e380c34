#pragma once

#include "game/core/update/updatables.h"
#include "game/environment/obstacles/electric_shock.h"
#include "game/environment/obstacles/obstacle.h"

namespace Envirnoment {

// A tower that, once broken, shocks every enemy of its stop (see `ElectricShock`) and keeps
// standing. It is on the frame pass only while its beams are up; disabled, or when the level is
// cleaned up, it stops at once.
class ElectricityTower final : public Obstacle, public UpdateSys::IUpdatable {
 public:
  // Content fields: those of every obstacle, "_condition", "_rayOrigin", "_beamTemplate",
  // "_sound".
  static void Describe(engine::assets::TypeDescription<ElectricityTower>& d);

  const ElectricShock::EnemyList* TargetEnemies() const noexcept { return _shock.TargetEnemies; }
  void SetTargetEnemies(const ElectricShock::EnemyList* enemies) noexcept {
    _shock.TargetEnemies = enemies;
  }
  bool Used() const noexcept { return _shock.Used; }
  const ElectricShock& Shock() const noexcept { return _shock; }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void Break() override;

 private:
  void StopShock();

  ElectricShock _shock;
};

}  // namespace Envirnoment
