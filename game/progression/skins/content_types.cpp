/*
 * Ties the names that content uses for skin types to their C++ classes: three asset types and one
 * component, all entered in the engine's global type registry.
 */
#include "game/progression/skins/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/progression/skins/skin_config.h"
#include "game/progression/skins/skin_config_list.h"
#include "game/progression/skins/skins_manager.h"

namespace Skins {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddAsset<SkinConfig>("SkinConfig");
  registry.AddAsset<HandSkinConfig>("HandSkinConfig");
  registry.AddAsset<SkinConfigList>("SkinConfigList");
  registry.AddComponent<SkinsManager>("SkinsManager");
}

}  // namespace Skins
