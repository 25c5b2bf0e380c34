#include "game/ui/widgets/disabled_state_btn.h"

namespace UI {

void DisabledStateBtn::Describe(engine::assets::TypeDescription<DisabledStateBtn>& d) {
  d.Field("_offState", &DisabledStateBtn::_offState).Field("_button", &DisabledStateBtn::_button);
}

engine::ui::CallbackList* DisabledStateBtn::OnClick() const {
  engine::ui::Button* button = _button.Get();
  return button != nullptr ? &button->OnClick() : nullptr;
}

void DisabledStateBtn::SetState(bool state) {
  if (engine::GameObject* off = _offState.Get()) off->SetActive(!state);
}

}  // namespace UI
