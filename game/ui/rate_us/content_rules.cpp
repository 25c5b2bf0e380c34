#include "game/ui/rate_us/content_rules.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/ui/rate_us/rate_us_screen.h"

namespace UI::RateUs {

void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& problems, engine::assets::LoadReport& warnings) {
  using engine::assets::Diagnostic;
  for (const engine::GameObject* object : objects) {
    const RateUsScreen* screen = object->GetComponent<RateUsScreen>();
    if (screen == nullptr) continue;
    const auto& stars = screen->_starButtons;
    const auto set = std::count_if(stars.begin(), stars.end(), [](const auto& s) { return !!s; });
    if (stars.size() != 5 || set != 5) {
      warnings.Add(
          Diagnostic::AtObject(file, object->Path(), "RateUsScreen", "_starButtons",
                               "has " + std::to_string(set) +
                                   " star buttons, not 5: five stars open the store page, so "
                                   "with fewer no rating can"));
    }
    if (screen->_projectSettings == nullptr) {
      problems.Add(Diagnostic::AtObject(file, object->Path(), "RateUsScreen", "_projectSettings",
                                        "is missing: a five-star rating could open no store page",
                                        "config/project_settings.json"));
    }
  }
}

}  // namespace UI::RateUs
