/*
 * Adds a lift to the area blast. The base class handles each hit first; then the enemy behind the
 * collider is checked, and one that qualifies is bubbled, stunned, set to die later and sent
 * upward. Everything added here depends on the configuration view taken in Awake.
 */
#include "game/hands/area/air_hand.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/area/air_bubble.h"

namespace Hands {

void AirHand::Describe(engine::assets::TypeDescription<AirHand>& d) {
  d.Inherit<AreaHand>().Field("_bubbleTemplate", &AirHand::_bubbleTemplate);
}

bool AirHand::TakesConfig(const Data::Hands::HandConfig& config) const {
  return dynamic_cast<const Data::Hands::AirHandConfig*>(&config) != nullptr;
}

void AirHand::Awake() {
  AreaHand::Awake();
  _airHandConfig = ViewConfig<Data::Hands::AirHandConfig>();
  if (_bubbleTemplate == nullptr) {
    engine::Log::Warning("AirHand:: \"" + GetGameObject().Path() +
                         "\" has no bubble template; lifted enemies rise without a bubble.");
  }
}

void AirHand::OnHit(const engine::physics::RaycastHit& hit, float deltaTime) {
  AreaHand::OnHit(hit, deltaTime);
  const engine::physics::Collider* collider = hit.GetCollider();
  if (collider == nullptr || _airHandConfig == nullptr) return;
  auto* enemy = Utility::ReferencingUtility::GetPhysRef<Enemies::Enemy>(*collider);
  // The threshold itself passes: with 0.3, a ratio of 0.3 lifts and 0.31 does not. The bubbled
  // check also stops a second collider of the same enemy from lifting it again.
  if (enemy == nullptr || _airHandConfig->HealthToBubble() < HealthRatio(*enemy) ||
      enemy->IsFrozen() || enemy->IsBubbled()) {
    return;
  }
  Bubble(*enemy);
}

void AirHand::Bubble(Enemies::Enemy& enemy) {
  if (_bubbleTemplate != nullptr) {
    if (auto* bubble = Pooling::PoolingExt::Pool<AirBubble>(*_bubbleTemplate))
      bubble->EnfoldEnemy(enemy);
  }
  // Set even when no bubble was made, since this flag and not the bubble object keeps later hits
  // out.
  enemy.SetIsBubbled(true);
  if (Enemies::EnemyBody* body = enemy.Body()) body->ToggleGravity(false);
  enemy.Stun();
  enemy.KillWithDelay(_airHandConfig->DelayBeforeKill());
  const float spin = _airHandConfig->RotationSpeed();
  // Drawn into locals because the order in which call arguments are evaluated is unspecified. With
  // a spin of 90, draws of 0.5 and 0.2 give (90, 45, 18).
  const float r1 = engine::Random::Value();
  const float r2 = engine::Random::Value();
  enemy.Fly(engine::Axis::Up * _airHandConfig->AscentSpeed(),
            engine::Vector3(spin, r1 * spin, r2 * spin));
}

}  // namespace Hands
