#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/callback_list.h"

namespace UI {

// A tab's header: an enabled look while its tab is shown, a disabled one otherwise, and a
// marker while the tab holds new hands.
class HandTabButton final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<HandTabButton>& d);

  // Null when the header has no button.
  engine::ui::CallbackList* OnClick() const { return _button ? &_button->OnClick() : nullptr; }
  bool Interactable() const { return _button && _button->Interactable(); }
  void SetInteractable(bool value);

  void ToggleState(bool enabled);
  void ToggleIndicator(bool state);
  bool IndicatorShown() const { return _indicator && _indicator->ActiveSelf(); }

 private:
  engine::Ref<engine::GameObject> _enabledState;
  engine::Ref<engine::GameObject> _disabledState;
  engine::Ref<engine::GameObject> _indicator;
  engine::Ref<engine::ui::Button> _button;
};

}  // namespace UI
