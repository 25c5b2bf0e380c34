#include "game/core/utility/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/core/utility/debug_components.h"
#include "game/core/utility/disable_on_awake.h"
#include "game/core/utility/event_system_creator.h"

namespace Utility {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<DisableOnAwake>("DisableOnAwake");
  registry.AddComponent<EventSystemCreator>("EventSystemCreator");
  registry.AddComponent<DebugEnabled>("DebugEnabled");
  registry.AddComponent<DebugDisabled>("DebugDisabled");
  registry.AddComponent<DebugOutputChildren>("DebugOutputChildren");
}

}  // namespace Utility
