#include "game/ui/craft_lab/craft_lab_ui_item.h"

#include "engine/services/haptics.h"

namespace UI {

void CraftLabUIItem::Describe(engine::assets::TypeDescription<CraftLabUIItem>& d) {
  d.Field("_handConfig", &CraftLabUIItem::_handConfig)
      .Field("_visual", &CraftLabUIItem::_visual)
      .Field("_icon", &CraftLabUIItem::_icon)
      .Field("_normalColor", &CraftLabUIItem::_normalColor)
      .Field("_blackoutColor", &CraftLabUIItem::_blackoutColor)
      .Field("_rectTransform", &CraftLabUIItem::_rectTransform);
}

const std::string& CraftLabUIItem::HandId() const {
  static const std::string kNone;
  return _handConfig != nullptr ? _handConfig->Id() : kNone;
}

void CraftLabUIItem::CopyItem(const CraftLabUIItem& other) {
  _handConfig = other._handConfig;
  if (_icon && other._icon) _icon->SetSprite(other._icon->GetSprite());
  if (_rectTransform && other._rectTransform) {
    _rectTransform->SetSizeDelta(other._rectTransform->Size());
    _rectTransform->SetPosition(other._rectTransform->Position());
  }
}

void CraftLabUIItem::ToggleVisual(bool state) {
  if (_visual) _visual->SetActive(state);
}

void CraftLabUIItem::ToggleBlackout(bool state) {
  _isBlackedOut = state;
  if (_icon) _icon->SetColor(state ? _blackoutColor : _normalColor);
}

void CraftLabUIItem::OnPointerClick(const engine::ui::PointerEventData&) {
  if (_isBlackedOut) return;
  engine::services::Haptics::MediumPulse();
  Click.OnNext(this);
}

}  // namespace UI
