#include "game/ui/content_rules.h"

#include "engine/core/game_object.h"
#include "game/ui/widgets/popup.h"

namespace UI {

void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report) {
  for (const engine::GameObject* object : objects) {
    const Popup* popup = object->GetComponent<Popup>();
    if (popup == nullptr || popup->_duration > 0.0f) continue;
    engine::assets::Diagnostic d;
    d.file = file;
    d.objectPath.assign(1, '/');
    d.objectPath += object->Path();
    d.component = "Popup";
    d.field = "_duration";
    d.message = "must be more than 0 seconds: the popup's lifetime is divided by it";
    d.hint = "the default is 2";
    report.Add(std::move(d));
  }
}

}  // namespace UI
