#pragma once

#include <optional>
#include <string>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/services/ad_presenter.h"

namespace Services {

// The window's simulated ads, on a canvas in front of every screen; each covers the screen and
// takes every touch while it shows.
// - Rewarded video: a countdown of the video's length (unscaled seconds). The skip button
//   closes it early, without the reward; at zero the reward is earned, the skip button gives
//   way to the close button, and closing gives the reward, then closed.
// - Interstitial: shown until its close button is pressed.
class AdOverlay final : public engine::Component, public engine::FrameUpdate, public AdPresenter {
 public:
  engine::Ref<engine::GameObject> _rewardedRoot;
  engine::Ref<engine::ui::Text> _countdownText;
  engine::Ref<engine::ui::Button> _skipButton;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::GameObject> _interstitialRoot;
  engine::Ref<engine::ui::Button> _interstitialCloseButton;
  std::string _rewardEarnedText = "Reward earned!";

  static void Describe(engine::assets::TypeDescription<AdOverlay>& d);

  // The rewarded video's length in seconds (5 unless set).
  void SetVideoLength(float seconds) { _videoLength = seconds; }

  void BeginRewarded(Data::Analytics::RVShowReason reason, std::int64_t requestFrame) override;
  std::optional<RewardedOutcome> RewardedResult() override;
  void BeginInterstitial(std::int64_t requestFrame) override;
  bool InterstitialClosed() override;

  void Update() override;

 protected:
  void Awake() override;

 private:
  enum class State { Hidden, Playing, Earned };

  void Wire(const engine::Ref<engine::ui::Button>& button, void (AdOverlay::*onClick)());
  void OnSkip();
  void OnClose();
  void OnInterstitialClose();
  void EndRewarded(RewardedOutcome outcome);
  void ShowCountdown();
  static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
  static void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown);

  float _videoLength = 5.0f;
  float _remaining = 0.0f;
  int _shownSeconds = -1;
  State _state = State::Hidden;
  std::optional<RewardedOutcome> _result;
  bool _interstitialShowing = false;
};

}  // namespace Services
