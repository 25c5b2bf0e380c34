#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/environment/obstacles/barrel.h"
#include "game/environment/obstacles/electric_shock.h"

namespace Envirnoment {

// A cabin that breaks twice. The first break blows it up as a barrel does and swaps the intact
// model (`Origin`) for the wreck (`Destroyed`); its health then stays at or below 0, so the next
// hit of any strength breaks it again, and that second break shocks every enemy of its stop as a
// tower does. Disabled, or when the level is cleaned up, the shock stops at once.
class ZoltarCabin final : public Barrel {
 public:
  // Content fields: those of the barrel, "Origin", "Destroyed", "_condition", "_rayOrigin",
  // "_beamTemplate", "_sound".
  static void Describe(engine::assets::TypeDescription<ZoltarCabin>& d);

  const ElectricShock::EnemyList* TargetEnemies() const noexcept { return _shock.TargetEnemies; }
  void SetTargetEnemies(const ElectricShock::EnemyList* enemies) noexcept {
    _shock.TargetEnemies = enemies;
  }
  bool Used() const noexcept { return _shock.Used; }
  bool Exploded() const noexcept { return _explode; }
  const ElectricShock& Shock() const noexcept { return _shock; }

  void OnSystemUpdate(float deltaTime) override;

  engine::Ref<engine::GameObject> Origin;
  engine::Ref<engine::GameObject> Destroyed;

 protected:
  void Awake() override;
  void OnDisable() override;
  void Break() override;

 private:
  void StopShock();

  ElectricShock _shock;
  bool _explode = false;
};

}  // namespace Envirnoment
