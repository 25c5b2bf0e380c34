#include "game/ui/craft_lab/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/ui/craft_lab/craft_lab_button.h"
#include "game/ui/craft_lab/craft_lab_ui.h"
#include "game/ui/craft_lab/craft_lab_ui_item.h"

namespace UI::CraftLab {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<CraftLabUIItem>("CraftLabUIItem");
  registry.AddComponent<CraftLabButton>("CraftLabButton");
  registry.AddComponent<CraftLabUI>("CraftLabUI");
}

}  // namespace UI::CraftLab
