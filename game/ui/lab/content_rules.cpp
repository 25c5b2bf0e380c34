#include "game/ui/lab/content_rules.h"

#include <map>

#include "engine/core/game_object.h"
#include "game/ui/lab/hand_menu.h"

namespace UI::Lab {

namespace {

void Report(engine::assets::LoadReport& report, const std::string& file,
            const engine::GameObject& object, std::string component, std::string field,
            std::string message) {
  report.Add(engine::assets::Diagnostic::AtObject(file, object.Path(), std::move(component),
                                                  std::move(field), std::move(message)));
}

void CheckMenu(const HandMenu& menu, const std::string& file, engine::assets::LoadReport& report) {
  const engine::GameObject& object = menu.GetGameObject();
  if (menu.Tabs().empty()) {
    Report(report, file, object, "HandMenu", "_tabs",
           "the menu has no tabs: its side would offer no hand to pick");
  }
  std::map<std::string, std::string> seen;  // hand id -> the item that showed it first
  for (const auto& tab : menu.Tabs()) {
    if (!tab) continue;
    for (const auto& item : tab->Items()) {
      if (!item || item->HandId().empty()) continue;
      const std::string path = item->GetGameObject().Path();
      const auto [at, added] = seen.emplace(item->HandId(), path);
      if (!added) {
        Report(report, file, item->GetGameObject(), "HandItem", "_handConfig",
               "\"" + item->HandId() + "\" is shown again in this menu (first by \"" + at->second +
                   "\"): a hand has one item per menu");
      }
    }
  }
}

}  // namespace

void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report) {
  for (const engine::GameObject* object : objects) {
    if (const auto* menu = object->GetComponent<HandMenu>()) CheckMenu(*menu, file, report);
    if (const auto* item = object->GetComponent<HandItem>(); item && item->Config() == nullptr) {
      Report(report, file, *object, "HandItem", "_handConfig",
             "the item names no hand configuration: it could never be picked");
    }
  }
}

}  // namespace UI::Lab
