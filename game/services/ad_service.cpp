#include "game/services/ad_service.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/core/hub/hub.h"
#include "game/services/ad_overlay.h"
#include "game/services/analytics_log.h"
#include "game/services/interstitial_pacing.h"

namespace Services {

using Data::Contracts::IInterstitialListener;
using Data::Contracts::IRewardedVideoListener;

void AdService::Describe(engine::assets::TypeDescription<AdService>& d) {
  d.Field("_settings", &AdService::_settings)
      .Field("_overlay", &AdService::_overlay)
      .Field("_errorPopup", &AdService::_errorPopup)
      .Field("_videoFailedText", &AdService::_videoFailedText);
}

void AdService::SetPresenter(std::unique_ptr<AdPresenter> presenter) {
  _ownPresenter = std::move(presenter);
}

RemoteConfigValues AdService::Pacing() const {
  if (const auto& remote = RemoteConfigValues::Current()) return *remote;
  return _settings != nullptr ? _settings->Defaults() : AdServiceSettings().Defaults();
}

void AdService::Awake() {
  // A second service would answer every request a second time.
  if (engine::World::Current()->FindFirstActive<AdService>() != this) {
    engine::Log::Warning("AdService:: \"" + GetGameObject().Path() +
                         "\" is a second ad service; it removes itself and the first one answers");
    engine::Destroy(*this);
    return;
  }
  // Remote values belong to one run of the service.
  RemoteConfigValues::SetCurrent(std::nullopt);
  _startTime = engine::Time::UnscaledTime();
  if (_settings == nullptr) {
    engine::Log::Warning("AdService:: \"" + GetGameObject().Path() +
                         "\" has no settings; the built-in pacing is used and there is no "
                         "remote configuration");
  }
  if (_overlay && _settings != nullptr) _overlay->SetVideoLength(_settings->_videoCountdown);
  using Data::Hub;
  BindToLifetime(Hub::ShowRewardedVideo.Subscribe(
      [this](IRewardedVideoListener* listener) { OnRewardedRequested(listener); }));
  BindToLifetime(Hub::ShowInterstitial.Subscribe(
      [this](IInterstitialListener* listener) { OfferInterstitial(listener); }));
  SubscribeToLevels();
  LogAnalyticsSignals(*this);
}

void AdService::SubscribeToLevels() {
  using Data::Hub;
  using engine::rx::Unit;
  BindToLifetime(
      Hub::LevelGenerationCompleted.Subscribe([this](const Data::Levels::LevelMetaData& meta) {
        _completedLevels = meta.VisualLevelIndex;
      }));
  BindToLifetime(Hub::LevelStarted.Subscribe([this](const Unit&) { _levelPlaying = true; }));
  BindToLifetime(Hub::LevelComplete.Subscribe([this](const Unit&) {
    _levelPlaying = false;
    ++_completedLevels;
  }));
  BindToLifetime(Hub::LevelFailed.Subscribe([this](const Unit&) {
    _levelPlaying = false;
    if (Pacing().Show_int_if_fail) OfferInterstitial(nullptr);
  }));
  BindToLifetime(Hub::ControlPointChanged.Subscribe([this](Levels::ControlPoint*) {
    if (_levelPlaying && Pacing().INT_in_stage) OfferInterstitial(nullptr);
  }));
}

void AdService::Start() {
  const bool remoteEnabled = _settings != nullptr && _settings->_remoteConfigEnabled;
  if (remoteEnabled)
    StartRoutine(RunRemoteConfigStartup(_remoteConfigSource, _settings->Defaults()));
}

void AdService::Update() {
  AnswerRewarded();
  AnswerInterstitials();
}

AdPresenter* AdService::Presenter() const {
  if (_ownPresenter) return _ownPresenter.get();
  return _overlay.Get();
}

void AdService::OnRewardedRequested(IRewardedVideoListener* listener) {
  if (listener == nullptr) {
    engine::Log::Warning(
        "AdService:: A rewarded video was asked for without a listener; "
        "there is no one to answer, so none is shown");
    return;
  }
  _rewarded.push_back({listener, listener->ShowReason(), engine::Time::FrameCount()});
  AnswerRewarded();  // begins showing it now when nothing else shows
}

void AdService::AnswerRewarded() {
  while (!_rewarded.empty()) {
    RewardedRequest& front = _rewarded.front();
    AdPresenter* presenter = Presenter();
    if (!front.begun) {
      if (InterstitialShowing()) return;
      if (presenter != nullptr) presenter->BeginRewarded(front.reason, front.frame);
      front.begun = true;
    }
    if (engine::Time::FrameCount() <= front.frame) return;
    const std::optional<RewardedOutcome> outcome =
        presenter != nullptr ? presenter->RewardedResult() : RewardedOutcome::Failed;
    if (!outcome) return;
    // Off the queue first: a listener may ask for the next video while it hears this answer.
    const RewardedRequest done = std::move(front);
    _rewarded.pop_front();
    Deliver(done, *outcome);
  }
}

void AdService::Deliver(const RewardedRequest& request, RewardedOutcome outcome) {
  if (outcome != RewardedOutcome::Failed) _lastRewarded = engine::Time::UnscaledTime();
  if (!request.listener) {
    engine::Log::Warning(std::string("AdService:: The listener of a rewarded video (") +
                         std::string(Data::Analytics::ToString(request.reason)) +
                         ") was destroyed before its answer; it is skipped");
    return;
  }
  RewardedAnswered.OnNext({request.reason, outcome});
  // Destruction waits for the end of the frame, so the listener hears both calls of an answer.
  IRewardedVideoListener& listener = *request.listener;
  switch (outcome) {
    case RewardedOutcome::Failed:
      listener.RewardedVideoAdShowFailedEvent();
      if (listener.ShowErrorPopup() && _errorPopup) _errorPopup->Show(_videoFailedText);
      break;
    case RewardedOutcome::Closed:
      listener.RewardedVideoAdClosedEvent();
      break;
    case RewardedOutcome::RewardedThenClosed:
      listener.RewardedVideoAdRewardedEvent();
      listener.RewardedVideoAdClosedEvent();
      break;
    case RewardedOutcome::ClosedThenRewarded:
      listener.RewardedVideoAdClosedEvent();
      listener.RewardedVideoAdRewardedEvent();
      break;
  }
}

void AdService::OfferInterstitial(IInterstitialListener* listener) {
  const double now = engine::Time::UnscaledTime();
  InterstitialMoment moment;
  moment.sinceStart = now - _startTime;
  moment.completedLevels = _completedLevels;
  moment.sinceLastInterstitial = Since(_lastInterstitial);
  moment.sinceLastRewarded = Since(_lastRewarded);
  moment.adShowing = AdShowing();
  AdPresenter* presenter = Presenter();
  const bool shown = presenter != nullptr && !InterstitialBlocked(Pacing(), moment);
  const std::int64_t frame = engine::Time::FrameCount();
  if (shown) {
    presenter->BeginInterstitial(frame);
    _lastInterstitial = now;
  }
  _interstitials.push_back({listener, listener == nullptr, frame, shown});
}

void AdService::AnswerInterstitials() {
  while (!_interstitials.empty()) {
    const InterstitialRequest& front = _interstitials.front();
    if (engine::Time::FrameCount() <= front.frame) return;
    if (front.shown) {
      AdPresenter* presenter = Presenter();
      if (presenter != nullptr && !presenter->InterstitialClosed()) return;
    }
    const InterstitialRequest done = front;
    _interstitials.pop_front();
    Deliver(done);
  }
}

void AdService::Deliver(const InterstitialRequest& request) {
  if (!request.own && !request.listener) {
    engine::Log::Warning(
        "AdService:: The listener of an interstitial was destroyed before its answer; it is "
        "skipped");
    return;
  }
  InterstitialAnswered.OnNext(request.shown);
  if (request.own) return;
  if (request.shown) {
    request.listener->InterstitialAdClosedEvent();
  } else {
    request.listener->InterstitialAdShowFailedEvent();
  }
}

bool AdService::InterstitialShowing() const {
  return std::any_of(_interstitials.begin(), _interstitials.end(),
                     [](const InterstitialRequest& r) { return r.shown; });
}

bool AdService::AdShowing() const {
  return InterstitialShowing() || (!_rewarded.empty() && _rewarded.front().begun);
}

std::optional<double> AdService::Since(const std::optional<double>& time) const {
  if (!time) return std::nullopt;
  return engine::Time::UnscaledTime() - *time;
}

}  // namespace Services
