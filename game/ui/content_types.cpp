#include "game/ui/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/ui/prompt/level_prompt.h"
#include "game/ui/widgets/popup.h"

namespace UI {

void RegisterContentTypes() {
  engine::assets::TypeRegistry::Global().AddComponent<LevelPrompt>("LevelPrompt");
  engine::assets::TypeRegistry::Global().AddComponent<Popup>("Popup");
}

}  // namespace UI
