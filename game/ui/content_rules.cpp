#include "game/ui/content_rules.h"

#include "engine/core/game_object.h"
#include "game/ui/widgets/popup.h"

namespace UI {

void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report) {
  for (const engine::GameObject* object : objects) {
    const Popup* popup = object->GetComponent<Popup>();
    if (popup == nullptr || popup->_duration > 0.0f) continue;
    report.Add(engine::assets::Diagnostic::AtObject(
        file, object->Path(), "Popup", "_duration",
        "must be more than 0 seconds: the popup's lifetime is divided by it", "the default is 2"));
  }
}

}  // namespace UI
