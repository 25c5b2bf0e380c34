#include "apps/tools/lab_content_checks.h"

#include "game/level/player/player_controller.h"
#include "game/progression/crafting/hands_craft_config.h"
#include "game/ui/craft_lab/craft_lab_ui.h"
#include "game/ui/lab/hand_item.h"

namespace spellpath_tool {

void LabContentChecks::SeeAsset(const std::string& path, const engine::assets::Asset& asset) {
  const auto* recipes = dynamic_cast<const Crafting::HandsCraftConfig*>(&asset);
  if (recipes == nullptr) return;
  for (std::size_t i = 0; i < recipes->Recipes().size(); ++i) {
    const Data::Hands::HandConfig* result = recipes->Recipes()[i].ResultHand;
    if (result == nullptr) continue;
    engine::assets::Diagnostic d;
    d.file = assets_->Display(path);
    d.field = "_recipes[" + std::to_string(i) + "].ResultHand";
    uses_.push_back({std::move(d), result->Id()});
  }
}

void LabContentChecks::SeeObjects(const std::string& path,
                                  const std::vector<engine::GameObject*>& objects) {
  const bool main = path == mainScene_;
  sawMainScene_ = sawMainScene_ || main;
  const std::string file = assets_->Display(path);
  for (const engine::GameObject* object : objects) {
    if (const auto* player = object->GetComponent<Player::PlayerController>(); player && main) {
      for (const auto& controller : player->RightHands()) {
        if (!controller) continue;
        if (auto id = controller->HandId()) rightHands_.insert(*id);
      }
    }
    if (const auto* item = object->GetComponent<UI::HandItem>(); item && item->Config()) {
      uses_.push_back({engine::assets::Diagnostic::AtObject(file, object->Path(), "HandItem",
                                                            "_handConfig", ""),
                       item->HandId()});
    }
    if (const auto* craft = object->GetComponent<UI::CraftLabUI>()) {
      for (std::size_t i = 0; i < craft->Items().size(); ++i) {
        const auto& item = craft->Items()[i];
        if (!item || item->Config() == nullptr) continue;
        uses_.push_back(
            {engine::assets::Diagnostic::AtObject(file, object->Path(), "CraftLabUI",
                                                  "_items[" + std::to_string(i) + "]", ""),
             item->HandId()});
      }
    }
  }
}

void LabContentChecks::Report(engine::assets::LoadReport& report) const {
  if (!sawMainScene_) return;
  for (const Use& use : uses_) {
    if (rightHands_.count(use.handId) != 0) continue;
    engine::assets::Diagnostic d = use.where;
    d.message = "\"" + use.handId + "\" has no controller in the right hand slot of " +
                assets_->Display(mainScene_) +
                ": choosing it would leave the player without a right hand";
    report.Add(std::move(d));
  }
}

}  // namespace spellpath_tool
