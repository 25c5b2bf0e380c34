#include "game/ui/lab/hand_tab.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "game/progression/player_profile.h"

namespace UI {

using Profile::PlayerProfile;

void HandTab::Describe(engine::assets::TypeDescription<HandTab>& d) {
  d.Field("_button", &HandTab::_button)
      .Field("_scrollCenter", &HandTab::_scrollCenter)
      .Field("_scrollContent", &HandTab::_scrollContent)
      .Field("_scrollRect", &HandTab::_scrollRect)
      .Field("_items", &HandTab::_items)
      .Field("_handType", &HandTab::_handType);
}

void HandTab::Initialize() {
  if (_initialized) return;
  _initialized = true;
  if (_button && _button->OnClick() != nullptr)
    BindToLifetime(_button->OnClick()->AddListener([this] { Toggle(true); }));
  for (const auto& item : _items) {
    if (!item) continue;
    BindToLifetime(item->Clicked.Subscribe([this](HandItem* clicked) { OnItemClicked(clicked); }));
  }
  ReviseItemsStates();
}

UIItemState HandTab::StateOf(const HandItem& item) const {
  const std::optional<std::string>& selected = _handType == HandType::Right
                                                   ? PlayerProfile::SelectedRightHandId()
                                                   : PlayerProfile::SelectedLeftHandId();
  const std::string& id = item.HandId();
  if (id.empty()) return UIItemState::Locked;
  if (selected && *selected == id) return UIItemState::Selected;
  if (PlayerProfile::UnlockedHandIds().Contains(id)) return UIItemState::Unlocked;
  return UIItemState::Locked;
}

void HandTab::ReviseItemsStates() {
  _selectedItem = nullptr;
  for (const auto& item : _items) {
    if (!item) continue;
    const UIItemState state = StateOf(*item);
    item->SetState(state);
    if (state == UIItemState::Selected) _selectedItem = item.Get();
  }
}

void HandTab::SetHandType(HandType type) {
  if (type == _handType) return;
  _handType = type;
  for (const auto& item : _items) {
    if (item) item->SetHandType(type);
  }
  if (GetGameObject().ActiveInHierarchy()) ReviseItemsStates();
}

void HandTab::OnItemClicked(HandItem* item) {
  if (item == nullptr || item->State() != UIItemState::Unlocked) return;
  if (_selectedItem) _selectedItem->SetState(UIItemState::Unlocked);
  item->SetState(UIItemState::Selected);
  _selectedItem = item;
  // Announces the change on the hub, which revises the markers.
  if (_handType == HandType::Right) {
    PlayerProfile::SetSelectedRightHandId(item->HandId());
  } else {
    PlayerProfile::SetSelectedLeftHandId(item->HandId());
  }
}

void HandTab::Toggle(bool state) {
  GetGameObject().SetActive(state);
  if (_button) {
    _button->SetInteractable(!state);
    _button->ToggleState(state);
  }
  if (!state) return;
  ReviseItemsStates();
  ResetScrollContentPos();
  Activated.OnNext(this);
}

void HandTab::ReviseIndicatorsStates() {
  const auto& fresh = PlayerProfile::NewHandsIds();
  bool any = false;
  for (const auto& item : _items) {
    if (!item) continue;
    const bool isNew = !item->HandId().empty() && fresh.Contains(item->HandId());
    item->ToggleIndicator(isNew);
    any = any || isNew;
  }
  if (_button) _button->ToggleIndicator(any);
}

bool HandTab::HasNewHands() const {
  const auto& fresh = PlayerProfile::NewHandsIds();
  for (const auto& item : _items) {
    if (item && !item->HandId().empty() && fresh.Contains(item->HandId())) return true;
  }
  return false;
}

void HandTab::ResetScrollContentPos() {
  StopScroll();
  if (_scrollContent) _scrollContent->SetAnchoredPosition(engine::Vector2(0.0f));
}

void HandTab::ScrollToItem(std::string_view handId, float duration,
                           std::function<void()> callback) {
  StopScroll();
  _scrollCallback = std::move(callback);
  if (_scrollRect) _scrollRect->SetEnabled(false);
  const HandItem* item = GetItemById(handId);
  if (item == nullptr || item->RectTransform() == nullptr || !_scrollContent || !_scrollCenter) {
    engine::Log::Warning("HandTab:: \"" + GetGameObject().Path() + "\" cannot scroll to \"" +
                         std::string(handId) +
                         "\": no item of the tab shows that hand (or the tab has no scroll "
                         "content or centre); the scroll ends where it is.");
    EndScroll();
    return;
  }
  // The content moves by the screen distance from the item to the centre, in its parent's units.
  const engine::Vector2 shift = _scrollCenter->Position() - item->RectTransform()->Position();
  engine::Vector2 scale(1.0f);
  if (const engine::ui::RectTransform* parent = _scrollContent->ParentRect())
    scale = parent->WorldScale();
  const engine::Vector2 end = _scrollContent->AnchoredPosition() + shift / scale;
  _scroll = engine::tween::Tweens::AnchoredMove(*_scrollContent, end, duration);
  _scroll.OnComplete([this] { EndScroll(); });
}

void HandTab::StopScroll() {
  if (!_scroll.IsActive()) return;
  _scroll.Kill();
  EndScroll();
}

void HandTab::EndScroll() {
  std::function<void()> callback = std::move(_scrollCallback);
  _scrollCallback = nullptr;
  if (_scrollRect) _scrollRect->SetEnabled(true);
  if (callback) callback();
}

HandItem* HandTab::GetItemById(std::string_view handId) const {
  for (const auto& item : _items) {
    if (item && item->HandId() == handId) return item.Get();
  }
  return nullptr;
}

void HandTab::ToggleScrolling(bool state) {
  if (_scrollRect) _scrollRect->SetVertical(state);
}

}  // namespace UI
