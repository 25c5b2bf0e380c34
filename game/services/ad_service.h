#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/subject.h"
#include "game/core/data/contracts.h"
#include "game/services/ad_presenter.h"
#include "game/services/ad_service_settings.h"
#include "game/services/remote_config_startup.h"
#include "game/ui/widgets/popup.h"

namespace Services {

class AdOverlay;

// A rewarded video's answer, as the service gave it.
struct RewardedAnswer {
  Data::Analytics::RVShowReason reason = Data::Analytics::RVShowReason::Unlock;
  RewardedOutcome outcome = RewardedOutcome::Failed;
};

// The game's default advertising service. It stands at the game's edge and, like a service from
// outside, knows the game only through the hub: it answers the ad requests, paces
// interstitials by the remote values, and logs the analytics signals.
//
// - Every `ShowRewardedVideo` is answered exactly once, in request order and on a later frame
//   than its request: `RewardedVideoAdShowFailedEvent()`, or `RewardedVideoAdClosedEvent()` with
//   `RewardedVideoAdRewardedEvent()` once before or after it. Listeners are held by checked
//   handles: one destroyed before its answer is skipped, with a warning. A failed video shows
//   the error popup when its listener asks for it.
// - `ShowInterstitial` shows one only when the pacing allows (grace time since start, grace
//   levels completed, cooldowns since the last interstitial and the last rewarded video, no ad
//   showing); its listener then hears `InterstitialAdClosedEvent()` once it closes, and
//   otherwise `InterstitialAdShowFailedEvent()` on a later frame. On its own it offers one
//   after a failed level (`Show_int_if_fail`) and when the player moves on to the next stop
//   (`INT_in_stage`).
// - Pacing follows `RemoteConfigValues` once the start-up has read them, the settings' defaults
//   until then (and for good when the remote configuration does not start).
// - Ads show one at a time, as its presenter shows them: its overlay in the window, or a script
//   given by the program. Times are unscaled seconds.
// - There is one service: a second one removes itself when it wakes.
class AdService final : public engine::Component, public engine::FrameUpdate {
 public:
  const AdServiceSettings* _settings = nullptr;
  engine::Ref<AdOverlay> _overlay;
  engine::Ref<UI::Popup> _errorPopup;
  std::string _videoFailedText = "No video right now. Try again later!";

  static void Describe(engine::assets::TypeDescription<AdService>& d);

  // Before the service starts (on the first frame after it is made): where answers come from
  // instead of the overlay, and the remote configuration's source.
  void SetPresenter(std::unique_ptr<AdPresenter> presenter);
  void SetRemoteConfigSource(RemoteConfigSource source) { _remoteConfigSource = std::move(source); }

  // The pacing in force: the remote values, or the settings' defaults.
  RemoteConfigValues Pacing() const;

  // Each answer as it is given, before the listener hears it; `InterstitialAnswered` says
  // whether one was shown.
  engine::rx::Subject<RewardedAnswer> RewardedAnswered;
  engine::rx::Subject<bool> InterstitialAnswered;

  void Update() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  struct RewardedRequest {
    engine::Ref<Data::Contracts::IRewardedVideoListener> listener;
    Data::Analytics::RVShowReason reason;
    std::int64_t frame;
    bool begun = false;
  };
  struct InterstitialRequest {
    engine::Ref<Data::Contracts::IInterstitialListener> listener;
    bool own;  // offered by the service itself, without a listener
    std::int64_t frame;
    bool shown;
  };

  void SubscribeToLevels();
  void OnRewardedRequested(Data::Contracts::IRewardedVideoListener* listener);
  void OfferInterstitial(Data::Contracts::IInterstitialListener* listener);
  void AnswerRewarded();
  void AnswerInterstitials();
  void Deliver(const RewardedRequest& request, RewardedOutcome outcome);
  void Deliver(const InterstitialRequest& request);
  bool InterstitialShowing() const;
  bool AdShowing() const;
  AdPresenter* Presenter() const;
  std::optional<double> Since(const std::optional<double>& time) const;

  std::unique_ptr<AdPresenter> _ownPresenter;
  RemoteConfigSource _remoteConfigSource;
  std::deque<RewardedRequest> _rewarded;
  std::deque<InterstitialRequest> _interstitials;
  double _startTime = 0.0;
  std::optional<double> _lastInterstitial;
  std::optional<double> _lastRewarded;
  std::int64_t _completedLevels = 0;
  bool _levelPlaying = false;
};

}  // namespace Services
