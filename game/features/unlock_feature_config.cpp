#include "game/features/unlock_feature_config.h"

namespace Features {

void UnlockFeatureConfig::Describe(engine::assets::TypeDescription<UnlockFeatureConfig>& d) {
  d.Field("_features", &UnlockFeatureConfig::_features);
}

}  // namespace Features
