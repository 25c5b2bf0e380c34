#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/rx/subject.h"
#include "engine/services/project_settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/data/rate_us_request.h"
#include "game/ui/rate_us/star_button.h"

namespace UI {

// The rate-us prompt: a row of stars, a rate button and a no-thanks button, opened by
// `Hub.ShowRateUs`. Rating ends the prompt for good; five stars (or more) also open the game's
// store page through the engine's address opener. Every answer is reported on `Hub.TrackRateUs`.
//
// A request that is not from the settings is an automatic prompt: it shows only when
// `ShouldShowRateUs` allows, and its cancel postpones the next one (the cancel flags, the level
// counter and the cancel time in the profile). In this game only the settings panel sends
// requests, so that branch waits for a sender. One answer per showing: presses while the panel
// fades out are ignored.
class RateUsScreen final : public engine::Component {
 public:
  static constexpr const char* kAutoReason = "auto_condition_met";
  static constexpr const char* kUserReason = "user_action";

  static void Describe(engine::assets::TypeDescription<RateUsScreen>& d);

  void Show(bool fromMainMenu);
  void Hide(bool instantly);
  void Rate();
  void Cancel();
  // The conditions of an automatic prompt, read from the profile and the wall clock.
  bool ShouldShowRateUs() const;
  bool IsTimePassed() const;
  int LastSelectedIndex() const noexcept { return _lastSelectedIndex; }
  bool IsShown() const { return _root && _root->ActiveSelf(); }

  std::int64_t DelayBetweenShowsInSeconds = 86400;
  int _levelsToShowFirstTime = 1;
  int _levelsToShowSecondTime = 5;
  int _sessionsToShowAfter = 5;
  engine::Vector2 _minMaxAnimDuration{0.15f, 0.2f};
  float _animNoThanksAfter = 1.0f;
  float _fadeDuration = 0.15f;
  engine::Ref<engine::ui::Text> _rateText;
  float _rateTextTransparency = 0.3f;
  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::ui::CanvasGroup> _cg;
  engine::Ref<engine::ui::Button> _rateBtn;
  engine::Ref<engine::ui::Button> _cancelBtn;
  engine::Ref<engine::Transform> _rateBtnTrm;
  engine::Ref<engine::Transform> _noThanksTrm;
  std::vector<engine::Ref<StarButton>> _starButtons;
  // Where the store page's identifier comes from.
  const engine::services::ProjectSettings* _projectSettings = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnRequest(const Data::RateUs::RateUsRequest& request);
  void OnStarPressed(int index);
  void ToggleRateButton(bool enabled);
  void PlayShowAnimation();
  void OpenStorePage() const;
  void Report(int stars) const;
  float RandomDuration() const;

  int _lastSelectedIndex = -1;
  engine::rx::Subject<int> _starButtonPressed;
  bool _transitionToMainMenu = false;
  // Shown and not yet rated or cancelled: a second press while the panel fades out is no answer.
  bool _awaitingAnswer = false;
  std::string _showReason;
  engine::tween::Sequence _showSequence;
  engine::tween::Tween _fade;
};

}  // namespace UI
