/*
 * Flips a switch on clicks and publishes each changed value.
 */
#include "engine/ui/toggle.h"

namespace engine::ui {

void Toggle::Describe(assets::TypeDescription<Toggle>& d) {
  d.Inherit<Selectable>().Field("isOn", &Toggle::isOn_);
}

void Toggle::SetIsOn(bool value) {
  if (value == isOn_) return;
  // Stored before firing, so subscribers reading IsOn see the new value.
  isOn_ = value;
  ValueChanged.OnNext(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine::ui
