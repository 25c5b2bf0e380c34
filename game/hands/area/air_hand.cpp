#include "game/hands/area/air_hand.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/core/utility/referencing_utility.h"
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
  if (enemy != nullptr && MayBubble(*enemy, _airHandConfig->HealthToBubble())) Bubble(*enemy);
}

void AirHand::Bubble(Enemies::Enemy& enemy) {
  BubbleEnemy(enemy, _bubbleTemplate, _airHandConfig->DelayBeforeKill(),
              _airHandConfig->AscentSpeed(), _airHandConfig->RotationSpeed());
}

}  // namespace Hands
