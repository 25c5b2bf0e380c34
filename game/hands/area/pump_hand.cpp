/*
 * Adds inflation to the area blast. Each step empties the enemy set, runs the base sweep, and lets
 * OnHit add pump power to an enemy once, launching it when the threshold is reached.
 */
#include "game/hands/area/pump_hand.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/core/utility/referencing_utility.h"

namespace Hands {

bool PumpHand::TakesConfig(const Data::Hands::HandConfig& config) const {
  return dynamic_cast<const Data::Hands::PumpHandConfig*>(&config) != nullptr;
}

void PumpHand::Awake() {
  AreaHand::Awake();
  _pumpHandConfig = ViewConfig<Data::Hands::PumpHandConfig>();
}

void PumpHand::TakeAim(Aim& aim, float deltaTime) {
  // Has to precede the base call, which runs the sweep and calls OnHit from within.
  _pumpedEnemies.Clear();
  AreaHand::TakeAim(aim, deltaTime);
}

void PumpHand::OnHit(const engine::physics::RaycastHit& hit, float deltaTime) {
  AreaHand::OnHit(hit, deltaTime);
  const engine::physics::Collider* collider = hit.GetCollider();
  if (collider == nullptr || _pumpHandConfig == nullptr) return;
  auto* enemy = Utility::ReferencingUtility::GetPhysRef<Enemies::Enemy>(*collider);
  // The base OnHit has already filled `_damagedTargets` by now, so the pump needs a set of its own
  // to tell a first hit.
  if (enemy == nullptr || enemy->IsFlying() || !_pumpedEnemies.Add(enemy)) return;
  enemy->AddPumpPower(_pumpHandConfig->InflationPerSecond() * deltaTime);
  // A frozen enemy still gains power. At 2 per second and a step of 0.02, each step adds 0.04, so
  // a threshold of 1 takes about 25 steps.
  if (enemy->PumpPower() < _pumpHandConfig->InflationToFly() || enemy->IsFrozen()) return;
  enemy->KillWithDelay(_pumpHandConfig->KillDelay());
  const float spin = _pumpHandConfig->FlyRotationSpeed();
  const float r1 = engine::Random::Value();
  const float r2 = engine::Random::Value();
  enemy->Fly(engine::Axis::Up * _pumpHandConfig->FlyAscentSpeed(),
             engine::Vector3(spin, r1 * spin, r2 * spin));
}

}  // namespace Hands
