/*
 * Adds the throwing hands, the hand model and the projectiles to the global type registry, each
 * under a text name.
 */
#include "game/hands/throwing/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/hands/throwing/card.h"
#include "game/hands/throwing/card_hand.h"
#include "game/hands/throwing/dove_hand.h"
#include "game/hands/throwing/dove_projectile.h"
#include "game/hands/throwing/flower.h"
#include "game/hands/throwing/flower_hand.h"
#include "game/hands/throwing/knife.h"
#include "game/hands/throwing/knife_hand.h"
#include "game/hands/throwing/throwing_hand_model.h"

namespace Hands {

// The names are plain strings beside the classes, so renaming a class leaves its registered name
// as it was. A further type in this group needs its own line here.
void RegisterThrowingTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<ThrowingHandModel>("ThrowingHandModel");
  registry.AddComponent<KnifeHand>("KnifeHand");
  registry.AddComponent<CardHand>("CardHand");
  registry.AddComponent<DoveHand>("DoveHand");
  registry.AddComponent<FlowerHand>("FlowerHand");
  registry.AddComponent<Knife>("Knife");
  registry.AddComponent<Card>("Card");
  registry.AddComponent<DoveProjectile>("DoveProjectile");
  registry.AddComponent<Flower>("Flower");
}

}  // namespace Hands
