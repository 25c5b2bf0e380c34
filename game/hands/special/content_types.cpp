#include "game/hands/special/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/hands/special/black_hole.h"
#include "game/hands/special/boulder.h"
#include "game/hands/special/bunny_hand.h"
#include "game/hands/special/earth_hand.h"
#include "game/hands/special/magic_wand_hand.h"

namespace Hands {

void RegisterSpecialTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<EarthHand>("EarthHand");
  registry.AddComponent<Boulder>("Boulder");
  registry.AddComponent<BlackHole>("BlackHole");
  registry.AddComponent<MagicWandHand>("MagicWandHand");
  registry.AddComponent<BunnyHand>("BunnyHand");
}

}  // namespace Hands
