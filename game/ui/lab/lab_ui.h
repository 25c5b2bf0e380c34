#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/hands/preview/preview_hand_chooser.h"
#include "game/ui/item_state.h"
#include "game/ui/lab/hand_menu.h"

namespace UI {

// The laboratory: the player picks the hand for each side from that side's menu, with the two
// selected hands on preview stands. The side being edited has its stand slid forward and its
// menu shown. It opens on `ToggleLab(true)` (always on the left side, the stands showing the
// profile's selected hands) and closes with its close button.
class LabUI final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<LabUI>& d);

  bool IsActive() const noexcept { return _isActive; }
  HandType EditedSide() const noexcept { return _edited; }

 protected:
  void Awake() override;

 private:
  void Toggle(bool state);
  void Highlight(HandType side);
  void ShowSelectedHands();
  static void Show(Hands::Preview::PreviewHandChooser* stand, const std::optional<std::string>& id);

  engine::Ref<engine::GameObject> _root;
  engine::Ref<Hands::Preview::PreviewHandChooser> _leftHandPreview;
  engine::Ref<Hands::Preview::PreviewHandChooser> _rightHandPreview;
  // The menu of each side; the one of the side being edited is shown.
  engine::Ref<HandMenu> _leftMenu;
  engine::Ref<HandMenu> _rightMenu;
  engine::Ref<engine::ui::Button> _leftBtn;
  engine::Ref<engine::ui::Button> _rightBtn;
  engine::Ref<engine::ui::Button> _closeBtn;
  // The first visit's tutorial comes with the tutorials; until then there is none, the same as a
  // tutorial already passed.
  bool _isActive = false;
  HandType _edited = HandType::Left;
};

}  // namespace UI
