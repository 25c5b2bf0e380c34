#include "game/ui/widgets/widget_content_rules.h"

#include <utility>

#include "engine/core/game_object.h"
#include "game/ui/widgets/location_bar_ui.h"
#include "game/ui/widgets/soft_currency_panel.h"

namespace UI {

namespace {
void Add(engine::assets::LoadReport& report, const std::string& file,
         const engine::GameObject& object, const char* component, const char* field,
         std::string message, std::string hint) {
  report.Add(engine::assets::Diagnostic::AtObject(file, object.Path(), component, field,
                                                  std::move(message), std::move(hint)));
}
}  // namespace

void CheckWidgetContentRules(const std::vector<engine::GameObject*>& objects,
                             const std::string& file, engine::assets::LoadReport& report) {
  for (const engine::GameObject* object : objects) {
    if (const auto* panel = object->GetComponent<SoftCurrencyPanel>();
        panel != nullptr && !(panel->_allocateDuration > 0.0f)) {
      Add(report, file, *object, "SoftCurrencyPanel", "_allocateDuration",
          "the counting time is " + std::to_string(panel->_allocateDuration) +
              " s: the count divides by it",
          "give a time above 0 (0.8 counts for most of a second)");
    }
    const auto* bar = object->GetComponent<LocationBarUI>();
    if (bar == nullptr || bar->_locationOrder == nullptr) continue;
    const int needed = LocationBarUI::CellsNeeded(*bar->_locationOrder);
    if (static_cast<int>(bar->_cells.size()) < needed) {
      Add(report, file, *object, "LocationBarUI", "_cells",
          "the bar has " + std::to_string(bar->_cells.size()) + " cells, and a location of " +
              bar->_locationOrder->AssetPath() + " has " + std::to_string(needed) + " levels",
          "add a cell for every level of the largest location");
    }
  }
}

}  // namespace UI
