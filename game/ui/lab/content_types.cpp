#include "game/ui/lab/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/ui/lab/hand_item.h"
#include "game/ui/lab/hand_menu.h"
#include "game/ui/lab/hand_tab.h"
#include "game/ui/lab/hand_tab_button.h"
#include "game/ui/lab/lab_button.h"
#include "game/ui/lab/lab_ui.h"

namespace UI::Lab {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<HandItem>("HandItem");
  registry.AddComponent<HandTabButton>("HandTabButton");
  registry.AddComponent<HandTab>("HandTab");
  registry.AddComponent<HandMenu>("HandMenu");
  registry.AddComponent<LabButton>("LabButton");
  registry.AddComponent<LabUI>("LabUI");
}

}  // namespace UI::Lab
