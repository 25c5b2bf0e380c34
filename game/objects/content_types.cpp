#include "game/objects/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/objects/dynamic_objects_handler.h"

namespace Levels {

void RegisterObjectTypes() {
  engine::assets::TypeRegistry::Global().AddComponent<DynamicObjectsHandler>(
      "DynamicObjectsHandler");
}

}  // namespace Levels
