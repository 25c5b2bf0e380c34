#include "game/ui/lab/hand_tab_button.h"

namespace UI {

void HandTabButton::Describe(engine::assets::TypeDescription<HandTabButton>& d) {
  d.Field("_enabledState", &HandTabButton::_enabledState)
      .Field("_disabledState", &HandTabButton::_disabledState)
      .Field("_indicator", &HandTabButton::_indicator)
      .Field("_button", &HandTabButton::_button);
}

void HandTabButton::SetInteractable(bool value) {
  if (_button) _button->SetInteractable(value);
}

void HandTabButton::ToggleState(bool enabled) {
  if (_enabledState) _enabledState->SetActive(enabled);
  if (_disabledState) _disabledState->SetActive(!enabled);
}

void HandTabButton::ToggleIndicator(bool state) {
  if (_indicator) _indicator->SetActive(state);
}

}  // namespace UI
