/*
 * Enters both components in the global type registry, each under the fixed name given here.
 */
#include "engine/spline/content_types.h"

#include "engine/assets/type_registry.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"

namespace engine::spline {

void RegisterContentTypes() {
  auto& registry = assets::TypeRegistry::Global();
  registry.AddComponent<Spline>("Spline");
  registry.AddComponent<SplineFollower>("SplineFollower");
}

}  // namespace engine::spline
