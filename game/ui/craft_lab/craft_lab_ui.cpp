#include "game/ui/craft_lab/craft_lab_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"

namespace UI {

using Data::Hub;
using Profile::PlayerProfile;

void CraftLabUI::Describe(engine::assets::TypeDescription<CraftLabUI>& d) {
  d.Field("_root", &CraftLabUI::_root)
      .Field("_craftConfig", &CraftLabUI::_craftConfig)
      .Field("_handChooser", &CraftLabUI::_handChooser)
      .Field("_elementsPanel", &CraftLabUI::_elementsPanel)
      .Field("_handNameText", &CraftLabUI::_handNameText)
      .Field("_chooseText", &CraftLabUI::_chooseText)
      .Field("_mergeBtn", &CraftLabUI::_mergeBtn)
      .Field("_mergeForAdBtn", &CraftLabUI::_mergeForAdBtn)
      .Field("_applyBtn", &CraftLabUI::_applyBtn)
      .Field("_closeBtn", &CraftLabUI::_closeBtn)
      .Field("_itemsParent", &CraftLabUI::_itemsParent)
      .Field("_items", &CraftLabUI::_items)
      .Field("_cloneItems", &CraftLabUI::_cloneItems)
      .Field("_flyDuration", &CraftLabUI::_flyDuration);
}

void CraftLabUI::Awake() {
  for (const auto& item : _items) {
    if (item)
      BindToLifetime(item->Click.Subscribe([this](CraftLabUIItem* i) { OnItemClicked(i); }));
  }
  for (const auto& slot : _cloneItems) {
    if (slot)
      BindToLifetime(slot->Click.Subscribe([this](CraftLabUIItem* s) { OnCloneClicked(s); }));
  }
  if (_mergeBtn) BindToLifetime(_mergeBtn->OnClick().AddListener([this] { Merge(); }));
  if (_mergeForAdBtn)
    BindToLifetime(_mergeForAdBtn->OnClick().AddListener([this] { MergeForAd(); }));
  if (_applyBtn) BindToLifetime(_applyBtn->OnClick().AddListener([this] { Apply(); }));
  if (_closeBtn) {
    BindToLifetime(_closeBtn->OnClick().AddListener([this] {
      if (_isActive) Hub::ToggleCraftLab.OnNext(false);
    }));
  }
  BindToLifetime(Hub::ToggleCraftLab.Subscribe([this](bool state) { Toggle(state); }));
  BindToLifetime(Hub::LevelGenerationCompleted.Subscribe([this](const auto&) {
    _levelGenerated = true;
    if (_isActive) ReviseButtons();
  }));
  auto levelGone = [this] {
    _levelGenerated = false;
    if (_isActive) ReviseButtons();
  };
  BindToLifetime(Hub::LevelStarted.Subscribe(levelGone));
  BindToLifetime(Hub::LevelComplete.Subscribe(levelGone));
  BindToLifetime(Hub::LevelFailed.Subscribe(levelGone));
  if (_root) _root->SetActive(false);
}

void CraftLabUI::Toggle(bool state) {
  _isActive = state;
  if (_root) _root->SetActive(state);
  // A flight still running belongs to the pair that is left behind.
  for (const auto& slot : _cloneItems) {
    if (slot && slot->RectTransform()) engine::tween::Tweens::Kill(*slot->RectTransform());
  }
  _itemAnimationInProcess = false;
  if (!state) return;
  Reset();
  ReviseState();
}

void CraftLabUI::Reset() {
  _resultHand = nullptr;
  _selectedItemsCount = 0;
  _merged = false;
  for (const auto& slot : _cloneItems) {
    if (slot) slot->GetGameObject().SetActive(false);
  }
  _combination.clear();
  ++_pairGeneration;
  if (_handChooser) _handChooser->ChooseEmptyHand();
}

void CraftLabUI::ReviseState() {
  ReviseItems();
  RevisePanels();
  ReviseButtons();
}

void CraftLabUI::ReviseItems() {
  const auto& owned = PlayerProfile::UnlockedHandIds();
  const std::size_t chosen = _combination.size();
  for (const auto& item : _items) {
    if (!item) continue;
    const std::string& id = item->HandId();
    const bool inPair =
        std::find(_combination.begin(), _combination.end(), id) != _combination.end();
    item->GetGameObject().SetActive(!id.empty() && owned.Contains(id) && !inPair);
    item->ToggleVisual(true);
    bool blackout = chosen >= 2;
    if (chosen == 1)
      blackout = _craftConfig == nullptr || !_craftConfig->HasCombination(_combination[0], id);
    item->ToggleBlackout(blackout);
  }
}

void CraftLabUI::RevisePanels() {
  const bool pair = _combination.size() >= 2;
  if (_chooseText) _chooseText->GetGameObject().SetActive(!pair);
  if (_elementsPanel) _elementsPanel->SetActive(!pair || !_merged);
  if (_handNameText) _handNameText->GetGameObject().SetActive(pair && _merged);
}

bool CraftLabUI::ResultOwned() const {
  return _resultHand != nullptr && PlayerProfile::UnlockedHandIds().Contains(_resultHand->Id());
}

void CraftLabUI::ReviseButtons() {
  bool merge = false;
  bool mergeForAd = false;
  bool apply = false;
  if (_combination.size() >= 2 && !_waitForAd && _resultHand != nullptr) {
    const bool owned = ResultOwned();
    apply = (owned || _merged) && _levelGenerated;
    const bool needsMerge = !owned && !_merged;
    if (PlayerProfile::FreeCombinationUsed()) {
      mergeForAd = needsMerge;
    } else {
      merge = needsMerge;
    }
  }
  if (_mergeBtn) _mergeBtn->GetGameObject().SetActive(merge);
  if (_mergeForAdBtn) _mergeForAdBtn->GetGameObject().SetActive(mergeForAd);
  if (_applyBtn) _applyBtn->GetGameObject().SetActive(apply);
}

void CraftLabUI::OnItemClicked(CraftLabUIItem* item) {
  if (!_isActive || item == nullptr || _itemAnimationInProcess || _selectedItemsCount >= 2) return;
  if (_selectedItemsCount == 1 && !_combination.empty() &&
      (_craftConfig == nullptr || !_craftConfig->HasCombination(_combination[0], item->HandId()))) {
    // An unfitting hand starts a new pair.
    Reset();
    ReviseState();
  }
  CraftLabUIItem* slot = nullptr;
  for (const auto& candidate : _cloneItems) {
    if (candidate && !candidate->GetGameObject().ActiveSelf()) {
      slot = candidate.Get();
      break;
    }
  }
  if (slot == nullptr || slot->RectTransform() == nullptr) return;
  ++_selectedItemsCount;
  slot->GetGameObject().SetActive(true);
  slot->CopyItem(*item);
  slot->ToggleVisual(true);
  slot->ToggleBlackout(false);
  item->ToggleVisual(false);
  _itemAnimationInProcess = true;
  engine::ui::RectTransform& rect = *slot->RectTransform();
  // Back to the slot's own place: local position (0, 0).
  const engine::Vector2 end = rect.AnchoredPosition() - rect.LocalPosition();
  engine::tween::Tweens::AnchoredMove(rect, end, _flyDuration).OnComplete([this, slot] {
    OnFlightEnded(slot);
  });
}

void CraftLabUI::OnFlightEnded(CraftLabUIItem* slot) {
  _itemAnimationInProcess = false;
  _combination.push_back(slot->HandId());
  if (_combination.size() == 2 && _craftConfig != nullptr &&
      _craftConfig->HasCombination(_combination[0], _combination[1])) {
    _resultHand = &_craftConfig->GetResultOf(_combination[0], _combination[1]);
  }
  ReviseState();
  if (_combination.size() == 2) ShowResultOrEmpty();
}

void CraftLabUI::ShowResultOrEmpty() {
  if (!_handChooser) return;
  if (_resultHand != nullptr) {
    _handChooser->Choose(_resultHand->Id());
  } else {
    _handChooser->ChooseEmptyHand();
  }
}

void CraftLabUI::OnCloneClicked(CraftLabUIItem* slot) {
  if (!_isActive || slot == nullptr || _itemAnimationInProcess) return;
  const auto at = std::find(_combination.begin(), _combination.end(), slot->HandId());
  if (at == _combination.end()) return;
  --_selectedItemsCount;
  _combination.erase(at);
  // The pair is broken: what it made or merged belongs to it, not to the next pair.
  _merged = false;
  _resultHand = nullptr;
  ++_pairGeneration;
  slot->GetGameObject().SetActive(false);
  if (_handChooser) _handChooser->ChooseEmptyHand();
  ReviseState();
}

void CraftLabUI::Merge() {
  if (_resultHand == nullptr || _merged) return;
  const std::string& id = _resultHand->Id();
  if (_handNameText) _handNameText->SetText(_resultHand->Name());
  if (_handChooser) _handChooser->Choose(id);
  if (PlayerProfile::UnlockedHandIds().Add(id)) {
    PlayerProfile::NewHandsIds().Add(id);
    Hub::HandUnlocked.OnNext(id);
  }
  PlayerProfile::SetFreeCombinationUsed(true);
  _merged = true;
  RevisePanels();
  ReviseButtons();
}

void CraftLabUI::MergeForAd() {
  if (_resultHand == nullptr || _merged || _waitForAd) return;
  _waitForAd = true;
  _adPairGeneration = _pairGeneration;
  ReviseButtons();
  Hub::ShowRewardedVideo.OnNext(this);
}

void CraftLabUI::EndAdWait() {
  _waitForAd = false;
  if (!_isActive) return;
  RevisePanels();
  ReviseButtons();
}

void CraftLabUI::RewardedVideoAdClosedEvent() {
  EndAdWait();
}

void CraftLabUI::RewardedVideoAdShowFailedEvent() {
  EndAdWait();
}

void CraftLabUI::RewardedVideoAdRewardedEvent() {
  const bool samePair = _isActive && _adPairGeneration == _pairGeneration;
  _waitForAd = false;
  if (!samePair) {
    engine::Log::Warning(
        "CraftLabUI:: a rewarded video answered for a pair the screen no longer shows; nothing "
        "is merged.");
    if (_isActive) ReviseButtons();
    return;
  }
  Merge();
}

void CraftLabUI::Apply() {
  if (_resultHand == nullptr || !(ResultOwned() || _merged) || !_levelGenerated) return;
  const std::string id = _resultHand->Id();
  PlayerProfile::SetSelectedLeftHandId(id);
  PlayerProfile::SetSelectedRightHandId(id);
  Hub::ToggleCraftLab.OnNext(false);
  Hub::LevelStarted.OnNext({});
}

}  // namespace UI
