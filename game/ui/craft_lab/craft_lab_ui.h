#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/data/contracts.h"
#include "game/hands/config/hand_config.h"
#include "game/hands/preview/preview_hand_chooser.h"
#include "game/progression/crafting/hands_craft_config.h"
#include "game/ui/craft_lab/craft_lab_ui_item.h"

namespace UI {

// The craft laboratory: the player taps two owned hands of the palette, which fly into the two
// slots; a preview stand shows what the pair makes. An unowned result is merged (the first
// merge of a player's life is free, later ones cost a rewarded video); an owned or merged one
// is applied: it goes into both hand slots and the waiting level starts.
//
// Everything shown is worked out again from the profile and the pair when the screen opens and
// after each step. Apply shows only while a generated level waits (as the lobby's play does):
// a level started while the next one still loads would be lost with it.
class CraftLabUI final : public engine::Component, public Data::Contracts::IRewardedVideoListener {
 public:
  static void Describe(engine::assets::TypeDescription<CraftLabUI>& d);

  // Revises the palette, the panels and the buttons from the profile and the pair chosen.
  void ReviseState();

  bool IsActive() const noexcept { return _isActive; }
  const std::vector<std::string>& Combination() const noexcept { return _combination; }
  bool Merged() const noexcept { return _merged; }
  bool WaitingForAd() const noexcept { return _waitForAd; }
  const Crafting::HandsCraftConfig* CraftConfig() const noexcept { return _craftConfig; }
  const std::vector<engine::Ref<CraftLabUIItem>>& Items() const noexcept { return _items; }
  const std::vector<engine::Ref<CraftLabUIItem>>& CloneItems() const noexcept {
    return _cloneItems;
  }

  Data::Analytics::RVShowReason ShowReason() const override {
    return Data::Analytics::RVShowReason::Craft;
  }
  bool ShowErrorPopup() const override { return true; }
  void RewardedVideoAdClosedEvent() override;
  void RewardedVideoAdRewardedEvent() override;
  void RewardedVideoAdShowFailedEvent() override;

 protected:
  void Awake() override;

 private:
  void Toggle(bool state);
  void Reset();
  void ReviseItems();
  void RevisePanels();
  void ReviseButtons();
  bool ResultOwned() const;
  void OnItemClicked(CraftLabUIItem* item);
  void OnFlightEnded(CraftLabUIItem* slot);
  void OnCloneClicked(CraftLabUIItem* slot);
  void Merge();
  void MergeForAd();
  void Apply();
  void EndAdWait();
  void ShowResultOrEmpty();

  engine::Ref<engine::GameObject> _root;
  const Crafting::HandsCraftConfig* _craftConfig = nullptr;
  engine::Ref<Hands::Preview::PreviewHandChooser> _handChooser;
  engine::Ref<engine::GameObject> _elementsPanel;
  engine::Ref<engine::ui::Text> _handNameText;
  engine::Ref<engine::ui::Text> _chooseText;
  engine::Ref<engine::ui::Button> _mergeBtn;
  engine::Ref<engine::ui::Button> _mergeForAdBtn;
  engine::Ref<engine::ui::Button> _applyBtn;
  engine::Ref<engine::ui::Button> _closeBtn;
  engine::Ref<engine::ui::RectTransform> _itemsParent;
  std::vector<engine::Ref<CraftLabUIItem>> _items;
  std::vector<engine::Ref<CraftLabUIItem>> _cloneItems;
  float _flyDuration = 0.1f;

  bool _isActive = false;
  bool _itemAnimationInProcess = false;
  int _selectedItemsCount = 0;
  std::vector<std::string> _combination;
  bool _merged = false;
  const Data::Hands::HandConfig* _resultHand = nullptr;
  bool _waitForAd = false;
  // A level is generated and waits for its start (the lobby's own condition for play).
  bool _levelGenerated = false;
  // Counts the pairs the screen has started from nothing: a video asked for one pair grants
  // nothing to a later one.
  std::uint32_t _pairGeneration = 0;
  std::uint32_t _adPairGeneration = 0;
};

}  // namespace UI
