#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/callback_list.h"

namespace UI {

// A switch button whose "off" look is an object shown over it while the state is false.
class DisabledStateBtn final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<DisabledStateBtn>& d);

  // The button's click event; null without a button.
  engine::ui::CallbackList* OnClick() const;
  void SetState(bool state);

  engine::Ref<engine::GameObject> _offState;
  engine::Ref<engine::ui::Button> _button;
};

}  // namespace UI
