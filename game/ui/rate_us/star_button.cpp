#include "game/ui/rate_us/star_button.h"

namespace UI {

void StarButton::Describe(engine::assets::TypeDescription<StarButton>& d) {
  d.Field("_enabledGO", &StarButton::_enabledGO)
      .Field("_disabledGO", &StarButton::_disabledGO)
      .Field("_button", &StarButton::_button);
}

void StarButton::Awake() {
  if (_button) BindToLifetime(_button->OnClick().AddListener([this] { Click(); }));
}

void StarButton::Setup(int index, engine::rx::Subject<int>* onPressed) {
  _index = index;
  _onPressed = onPressed;
}

void StarButton::SetState(bool lit) {
  _state = lit;
  if (_enabledGO) _enabledGO->SetActive(lit);
  if (_disabledGO) _disabledGO->SetActive(!lit);
}

void StarButton::Click() {
  SetState(!_state);
  if (_onPressed != nullptr) _onPressed->OnNext(_index);
}

}  // namespace UI
