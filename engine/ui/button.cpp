/*
 * Registers the button's click list for scene data and invokes it on a click, if interactable.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::Describe(assets::TypeDescription<Button>& d) {
  d.Inherit<Selectable>().Field("onClick", &Button::onClick_);
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick_.Invoke();
}

}  // namespace engine::ui
