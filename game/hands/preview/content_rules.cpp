#include "game/hands/preview/content_rules.h"

#include <set>

#include "engine/core/game_object.h"
#include "game/hands/preview/preview_hand_chooser.h"

namespace Hands::Preview {

void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report) {
  for (const engine::GameObject* object : objects) {
    const auto* stand = object->GetComponent<PreviewHandChooser>();
    if (stand == nullptr) continue;
    std::set<std::string> seen;
    const auto& hands = stand->Hands();
    for (std::size_t i = 0; i < hands.size(); ++i) {
      const PreviewHand* hand = hands[i].Get();
      if (hand == nullptr || hand->Id().empty() || seen.insert(hand->Id()).second) continue;
      report.Add(engine::assets::Diagnostic::AtObject(
          file, object->Path(), "PreviewHandChooser", "_hands[" + std::to_string(i) + "]",
          "a second model for the hand \"" + hand->Id() + "\" (on " + hand->GetGameObject().Path() +
              "): choosing it would show both"));
    }
  }
}

}  // namespace Hands::Preview
