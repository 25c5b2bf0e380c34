#include "game/environment/death_trigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/elements/contracts.h"

namespace Envirnoment {

void DeathTrigger::Describe(engine::assets::TypeDescription<DeathTrigger>&) {}

void DeathTrigger::OnTriggerEnter(engine::physics::Collider& other) {
  auto* damagable = Utility::ReferencingUtility::GetPhysRef<Data::Contracts::IDamagable>(other);
  if (damagable == nullptr) return;
  damagable->Kill();
  other.GetGameObject().SetActive(false);
}

}  // namespace Envirnoment
