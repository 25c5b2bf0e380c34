#include "game/features/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/features/features_manager.h"
#include "game/features/unlock_feature_config.h"
#include "game/features/unlock_feature_ui.h"

namespace Features {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddAsset<UnlockFeatureConfig>("UnlockFeatureConfig");
  registry.AddComponent<FeaturesManager>("FeaturesManager");
  registry.AddComponent<UnlockFeatureUI>("UnlockFeatureUI");
}

}  // namespace Features
