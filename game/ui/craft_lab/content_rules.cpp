#include "game/ui/craft_lab/content_rules.h"

#include <map>

#include "engine/core/game_object.h"
#include "game/ui/craft_lab/craft_lab_ui.h"

namespace UI::CraftLab {

namespace {

void Report(engine::assets::LoadReport& report, const std::string& file,
            const engine::GameObject& object, std::string field, std::string message) {
  report.Add(engine::assets::Diagnostic::AtObject(file, object.Path(), "CraftLabUI",
                                                  std::move(field), std::move(message)));
}

void CheckScreen(const CraftLabUI& screen, const std::string& file,
                 engine::assets::LoadReport& report) {
  const engine::GameObject& object = screen.GetGameObject();
  std::size_t slots = 0;
  for (const auto& slot : screen.CloneItems())
    if (slot) ++slots;
  if (slots < 2) {
    Report(report, file, object, "_cloneItems",
           "the screen has " + std::to_string(slots) +
               " slot item(s): a pair needs two, so nothing could be crafted");
  }
  if (screen.CraftConfig() == nullptr)
    Report(report, file, object, "_craftConfig", "the screen has no recipes to craft by");
  std::map<std::string, std::size_t> seen;
  const auto& items = screen.Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    const std::string field = "_items[" + std::to_string(i) + "]";
    if (items[i]->Config() == nullptr) {
      Report(report, file, object, field,
             "\"" + items[i]->GetGameObject().Name() +
                 "\" names no hand configuration: it could never be chosen");
      continue;
    }
    const auto [at, added] = seen.emplace(items[i]->HandId(), i);
    if (!added) {
      Report(report, file, object, field,
             "\"" + items[i]->HandId() + "\" is in the palette again (first at " +
                 std::to_string(at->second) + "): a hand has one palette item");
    }
  }
}

}  // namespace

void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report) {
  for (const engine::GameObject* object : objects) {
    if (const auto* screen = object->GetComponent<CraftLabUI>()) CheckScreen(*screen, file, report);
  }
}

}  // namespace UI::CraftLab
