#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace UI {

// Where try-hand leads while the game has no laboratory screen: it opens with
// `ToggleLab(true)`, shows the pair `IntroduceFeature` names (both hands' icons), and its close
// button fires `ToggleLab(false)`, which brings the lobby back. Without it the lobby would stay
// hidden after try-hand with nothing to close.
class NewHandsPanel final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<NewHandsPanel>& d);

 protected:
  void Awake() override;

 private:
  void Toggle(bool open);

  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::ui::Image> _firstIcon;
  engine::Ref<engine::ui::Image> _secondIcon;
  engine::Ref<engine::ui::Button> _closeBtn;
  bool _isActive = false;
};

}  // namespace UI
