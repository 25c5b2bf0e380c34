#include "engine/meshcut/content_types.h"

#include "engine/assets/type_registry.h"
#include "engine/meshcut/blade.h"
#include "engine/meshcut/cuttable.h"

namespace engine::meshcut {

void RegisterContentTypes() {
  auto& registry = assets::TypeRegistry::Global();
  registry.AddComponent<Blade>("Blade");
  registry.AddComponent<Cuttable>("Cuttable");
}

}  // namespace engine::meshcut
