#include "game/ui/lab/hand_item.h"

namespace UI {

void HandItem::Describe(engine::assets::TypeDescription<HandItem>& d) {
  d.Field("_handConfig", &HandItem::_handConfig)
      .Field("_button", &HandItem::_button)
      .Field("_selectedState", &HandItem::_selectedState)
      .Field("_unlockedState", &HandItem::_unlockedState)
      .Field("_lockedState", &HandItem::_lockedState)
      .Field("_indicator", &HandItem::_indicator)
      .Field("_handIcons", &HandItem::_handIcons)
      .Field("_leftIconScale", &HandItem::_leftIconScale)
      .Field("_rightIconScale", &HandItem::_rightIconScale)
      .Field("_rectTransform", &HandItem::_rectTransform);
}

const std::string& HandItem::HandId() const {
  static const std::string kNone;
  return _handConfig != nullptr ? _handConfig->Id() : kNone;
}

void HandItem::Awake() {
  if (_button) BindToLifetime(_button->OnClick().AddListener([this] { Clicked.OnNext(this); }));
}

void HandItem::SetState(UIItemState state) {
  if (_selectedState) _selectedState->SetActive(state == UIItemState::Selected);
  if (_unlockedState) _unlockedState->SetActive(state == UIItemState::Unlocked);
  if (_lockedState) _lockedState->SetActive(state == UIItemState::Locked);
  if (_button) _button->SetInteractable(state == UIItemState::Unlocked);
  _state = state;
}

void HandItem::SetHandType(HandType type) {
  const engine::Vector3 scale = type == HandType::Right ? _rightIconScale : _leftIconScale;
  for (const auto& icon : _handIcons) {
    if (icon) icon->GetTransform().SetLocalScale(scale);
  }
}

void HandItem::ToggleIndicator(bool state) {
  if (_indicator) _indicator->SetActive(state);
}

}  // namespace UI
