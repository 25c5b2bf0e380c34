#pragma once

#include "engine/assets/template.h"
#include "game/hands/shooting/straight_projectile.h"

namespace Hands {

// A bubble-gun bubble. On a hit it deals its damage; an enemy left at or below `HealthToBubble`
// of its health that is neither frozen nor bubbled already it lifts away in an air bubble (pooled
// from `_bubbleTemplate`), to die `KillDelay` seconds later. Then it is returned.
class PumpProjectile final : public StraightProjectile {
 public:
  static void Describe(engine::assets::TypeDescription<PumpProjectile>& d);

  float KillDelay = 0.0f;
  float FlyAscentSpeed = 0.0f;
  float FlyRotationSpeed = 0.0f;
  float HealthToBubble = 0.0f;

 protected:
  void OnHit(engine::physics::Collider& collider, const engine::Vector3& point) override;

 private:
  const engine::assets::Template* _bubbleTemplate = nullptr;
};

}  // namespace Hands
