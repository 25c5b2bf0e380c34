/*
 * Ties the pooling components to the names that content refers to them by; changing one of these
 * strings would leave scenes that use the old name without a match.
 */
#include "game/core/pooling/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/core/pooling/auto_pooler.h"
#include "game/core/pooling/pooling_pre_warm_per_frame.h"
#include "game/core/pooling/pooling_pre_warmer.h"

namespace Pooling {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<Pooling::GenericPooler>("GenericPooler");
  registry.AddComponent<Pooling::AutoPooler>("AutoPooler");
  registry.AddComponent<Pooling::PoolingPreWarmer>("PoolingPreWarmer");
  registry.AddComponent<Pooling::PoolingPreWarmPerFrame>("PoolingPreWarmPerFrame");
}

}  // namespace Pooling
