#pragma once

#include "engine/assets/describe.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/area/area_hand.h"

namespace Hands {

// The pump: an area blast that inflates every enemy it reaches (once a step, at
// `InflationPerSecond`) until its pump power reaches `InflationToFly`; then, unless frozen, the
// enemy floats away with a random spin and dies `KillDelay` seconds later. A floating enemy is
// pumped no more.
class PumpHand final : public AreaHand {
 public:
  static void Describe(engine::assets::TypeDescription<PumpHand>& d) { d.Inherit<AreaHand>(); }

  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  void TakeAim(Aim& aim, float deltaTime) override;
  void OnHit(const engine::physics::RaycastHit& hit, float deltaTime) override;

 protected:
  void Awake() override;

 private:
  const Data::Hands::PumpHandConfig* _pumpHandConfig = nullptr;
  StepSet<Enemies::Enemy, kBufferSize> _pumpedEnemies;
};

}  // namespace Hands
