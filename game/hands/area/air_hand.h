#pragma once

#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/area/area_hand.h"

namespace Hands {

// A gust: an area blast that lifts a weakened enemy (health ratio at or below
// `HealthToBubble`, not frozen, not bubbled yet) in a bubble (pooled from `_bubbleTemplate`):
// the enemy loses its gravity and footing, rises at `AscentSpeed` with a random spin and dies
// `DelayBeforeKill` seconds later.
class AirHand final : public AreaHand {
 public:
  static void Describe(engine::assets::TypeDescription<AirHand>& d);

  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  void OnHit(const engine::physics::RaycastHit& hit, float deltaTime) override;

 protected:
  void Awake() override;

 private:
  void Bubble(Enemies::Enemy& enemy);

  const engine::assets::Template* _bubbleTemplate = nullptr;
  const Data::Hands::AirHandConfig* _airHandConfig = nullptr;
};

}  // namespace Hands
