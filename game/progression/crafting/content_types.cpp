#include "game/progression/crafting/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/progression/crafting/hands_craft_config.h"

namespace Crafting {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddAsset<HandsCraftConfig>("HandsCraftConfig");
}

}  // namespace Crafting
