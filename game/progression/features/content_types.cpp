/*
 * Puts one asset type and two component types into the global type registry, each under a string
 * name kept apart from the C++ name, so renaming a class leaves its registered name unchanged.
 */
#include "game/progression/features/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/progression/features/features_manager.h"
#include "game/progression/features/unlock_feature_config.h"
#include "game/progression/features/unlock_feature_ui.h"

namespace Features {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddAsset<UnlockFeatureConfig>("UnlockFeatureConfig");
  registry.AddComponent<FeaturesManager>("FeaturesManager");
  registry.AddComponent<UnlockFeatureUI>("UnlockFeatureUI");
}

}  // namespace Features
