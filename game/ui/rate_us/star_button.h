#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/rx/subject.h"
#include "engine/ui/button.h"

namespace UI {

// One star of the rate-us screen: a lit and an unlit look and a button. A click flips its own
// look and reports its index on the signal the screen shares with its stars.
class StarButton final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<StarButton>& d);

  // Given by the screen when it wakes: the star's place in the row and the shared signal
  // (taken back, as null, when the screen goes).
  void Setup(int index, engine::rx::Subject<int>* onPressed);
  void SetState(bool lit);
  bool State() const noexcept { return _state; }
  int Index() const noexcept { return _index; }
  void Click();

  engine::Ref<engine::GameObject> _enabledGO;
  engine::Ref<engine::GameObject> _disabledGO;
  engine::Ref<engine::ui::Button> _button;

 protected:
  void Awake() override;

 private:
  int _index = 0;
  engine::rx::Subject<int>* _onPressed = nullptr;
  bool _state = false;
};

}  // namespace UI
