#include "game/hands/preview/content_rules.h"

#include <set>

#include "engine/core/game_object.h"
#include "game/hands/preview/preview_hand_chooser.h"

namespace Hands::Preview {

void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report) {
  for (const engine::GameObject* object : objects) {
    if (const auto* model = object->GetComponent<PreviewHand>();
        model != nullptr && model->Config() == nullptr)
      report.Add(engine::assets::Diagnostic::AtObject(
          file, object->Path(), "PreviewHand", "_config",
          "a preview model needs the configuration of the hand it shows: no id chooses it"));
    const auto* stand = object->GetComponent<PreviewHandChooser>();
    if (stand == nullptr) continue;
    if (stand->EmptyHand() == nullptr)
      report.Add(engine::assets::Diagnostic::AtObject(
          file, object->Path(), "PreviewHandChooser", "_emptyHand",
          "a stand needs its empty-hand model: without it the stand shows nothing when no hand "
          "is chosen"));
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
