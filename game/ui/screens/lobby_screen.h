#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hands/input/hand_input.h"
#include "game/ui/widgets/soft_currency_panel.h"

namespace UI {

// The screen between levels: "LEVEL {0}", the coin balance and the laboratory buttons over a
// full-screen tap surface. Once a level is ready, the first press on the surface starts it, and
// the same press goes on to the gameplay input under it (the hand-switch area when it lies inside
// `_handSwitchRect`, else the drag input), so that touch already aims or switches hands. While
// the level runs the surface is off and a blocker covers the lobby's controls. It hides while a
// laboratory is open and comes back with `RequestLobbyTransition`.
class LobbyScreen final : public engine::Component,
                          public engine::ui::PointerDownHandler,
                          public engine::ui::PointerUpHandler,
                          public engine::ui::PointerClickHandler {
 public:
  static void Describe(engine::assets::TypeDescription<LobbyScreen>& d);

  bool IsActive() const noexcept { return _isActive; }
  bool LevelGenerated() const noexcept { return _levelGenerated; }
  bool TapEnabled() const noexcept { return _tapEnabled; }

  void OnPointerDown(const engine::ui::PointerEventData& data) override;
  void OnPointerUp(const engine::ui::PointerEventData& data) override;
  void OnPointerClick(const engine::ui::PointerEventData& data) override;

 protected:
  void Awake() override;

 private:
  void Toggle(bool state);
  void ResetToLobby();
  void Play();
  bool InHandSwitchArea(engine::Vector2 position) const;
  void SetSurface(bool on);

  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::ui::Text> _levelText;
  engine::Ref<engine::ui::Image> _imageInputHandler;
  engine::Ref<engine::ui::Button> _labBtn;
  engine::Ref<engine::ui::Button> _craftLabBtn;
  engine::Ref<engine::GameObject> _overlayClickBlocker;
  engine::Ref<UI::Control::HandInput> _dragInput;
  engine::Ref<UI::Control::HandInput> _handSwitchInput;
  engine::Ref<engine::ui::RectTransform> _handSwitchRect;
  engine::Ref<SoftCurrencyPanel> _softCurrencyPanel;
  bool _isActive = false;
  bool _levelGenerated = false;
  bool _tapEnabled = false;
};

}  // namespace UI
