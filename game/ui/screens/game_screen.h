#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/core/tweening/tweener.h"
#include "game/ui/widgets/soft_currency_panel.h"

namespace UI {

// The screen during a level: it fades in when the level starts, with the coin counter set to the
// balance, and fades out when the level ends (or the game goes back to the lobby mid-level).
class GameScreen final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<GameScreen>& d);

  bool IsActive() const noexcept { return _isActive; }

 protected:
  void Awake() override;

 private:
  void Show();
  void Hide();

  engine::Ref<engine::GameObject> _root;
  engine::Ref<Tweening::ABTweener> _fadeTweener;
  engine::Ref<SoftCurrencyPanel> _softCurrencyPanel;
  bool _isActive = false;
};

}  // namespace UI
