#pragma once

#include <span>
#include <string_view>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/callback_list.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/widgets/disabled_state_btn.h"

namespace UI {

// The fold-out settings panel of the lobby: the settings button unfolds it (the background
// grows, the sound and vibration switches pop in) and folds it again; a press while it moves is
// ignored. The switches flip the profile's settings and show their "off" look from the settings'
// signals. Its rate-us button is wired in scene data to "OnRateUsBtnClicked".
class SettingsPanel final : public engine::Component, public engine::ui::CallbackReceiver {
 public:
  static constexpr std::string_view kRateUsMethod = "OnRateUsBtnClicked";

  static void Describe(engine::assets::TypeDescription<SettingsPanel>& d);

  void Toggle();
  // Asks for the rate-us screen from the settings, then folds.
  void OnRateUsBtnClicked();
  bool IsActive() const noexcept { return _isActive; }
  bool IsTweening() const noexcept { return _isTweening; }

  std::span<const std::string_view> CallbackMethods() const override;
  void OnCallback(std::string_view method) override;

  float _panelSize = 610.0f;
  float _panelSizeNoRateUs = 610.0f;
  float _closePanelSize = 0.0f;
  float _timeToShowPanel = 0.2f;
  engine::Vector2 _tweenDurationMinMax{0.15f, 0.2f};
  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::ui::Button> _settingsBtn;
  engine::Ref<engine::ui::RectTransform> _settingsBg;
  engine::Ref<engine::Transform> _vibroButtonTrm;
  engine::Ref<engine::Transform> _soundButtonTrm;
  engine::Ref<DisabledStateBtn> _vibroBtn;
  engine::Ref<DisabledStateBtn> _soundBtn;

 protected:
  void Awake() override;

 private:
  void Unfold();
  void Fold();
  void FoldInstantly();
  // Ends the panel's running tweens where they are.
  void KillTweens();
  engine::tween::Tween TweenHeight(float height, engine::tween::Ease ease);
  float RandomDuration() const;

  bool _isActive = false;
  bool _isTweening = false;
  engine::tween::Tween _popIn;
};

}  // namespace UI
