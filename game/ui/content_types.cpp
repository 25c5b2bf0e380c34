/*
 * Enters the level prompt component in the engine's global type registry by name.
 */
#include "game/ui/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/ui/prompt/level_prompt.h"

namespace UI {

void RegisterContentTypes() {
  engine::assets::TypeRegistry::Global().AddComponent<LevelPrompt>("LevelPrompt");
}

}  // namespace UI
