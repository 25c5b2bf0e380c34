#include "game/services/ad_overlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/time.h"

namespace Services {

void AdOverlay::Describe(engine::assets::TypeDescription<AdOverlay>& d) {
  d.Field("_rewardedRoot", &AdOverlay::_rewardedRoot)
      .Field("_countdownText", &AdOverlay::_countdownText)
      .Field("_skipButton", &AdOverlay::_skipButton)
      .Field("_closeButton", &AdOverlay::_closeButton)
      .Field("_interstitialRoot", &AdOverlay::_interstitialRoot)
      .Field("_interstitialCloseButton", &AdOverlay::_interstitialCloseButton)
      .Field("_rewardEarnedText", &AdOverlay::_rewardEarnedText);
}

void AdOverlay::Awake() {
  Wire(_skipButton, &AdOverlay::OnSkip);
  Wire(_closeButton, &AdOverlay::OnClose);
  Wire(_interstitialCloseButton, &AdOverlay::OnInterstitialClose);
  SetShown(_rewardedRoot, false);
  SetShown(_interstitialRoot, false);
}

void AdOverlay::Wire(const engine::Ref<engine::ui::Button>& button, void (AdOverlay::*onClick)()) {
  if (button)
    BindToLifetime(button->OnClick().AddListener([this, onClick] { (this->*onClick)(); }));
}

void AdOverlay::BeginRewarded(Data::Analytics::RVShowReason, std::int64_t) {
  _state = State::Playing;
  _result.reset();
  _remaining = _videoLength;
  _shownSeconds = -1;
  SetShown(_rewardedRoot, true);
  SetShown(_skipButton, true);
  SetShown(_closeButton, false);
  ShowCountdown();
}

std::optional<RewardedOutcome> AdOverlay::RewardedResult() {
  return std::exchange(_result, std::nullopt);
}

void AdOverlay::BeginInterstitial(std::int64_t) {
  _interstitialShowing = true;
  SetShown(_interstitialRoot, true);
}

bool AdOverlay::InterstitialClosed() {
  return !_interstitialShowing;
}

void AdOverlay::Update() {
  if (_state != State::Playing) return;
  _remaining -= engine::Time::UnscaledDelta();
  if (_remaining > 0.0f) {
    ShowCountdown();
    return;
  }
  _state = State::Earned;
  SetShown(_skipButton, false);
  SetShown(_closeButton, true);
  if (_countdownText) _countdownText->SetText(_rewardEarnedText);
}

void AdOverlay::ShowCountdown() {
  // Whole seconds left, counted up: 5 for the first second of a five-second video.
  const int seconds = static_cast<int>(std::ceil(std::max(_remaining, 0.0f)));
  if (seconds == _shownSeconds || !_countdownText) return;
  _shownSeconds = seconds;
  _countdownText->SetText(std::to_string(seconds));
}

void AdOverlay::OnSkip() {
  if (_state == State::Playing) EndRewarded(RewardedOutcome::Closed);
}

void AdOverlay::OnClose() {
  if (_state == State::Earned) EndRewarded(RewardedOutcome::RewardedThenClosed);
}

void AdOverlay::EndRewarded(RewardedOutcome outcome) {
  _state = State::Hidden;
  _result = outcome;
  SetShown(_rewardedRoot, false);
}

void AdOverlay::OnInterstitialClose() {
  _interstitialShowing = false;
  SetShown(_interstitialRoot, false);
}

void AdOverlay::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void AdOverlay::SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
  if (button) button->GetGameObject().SetActive(shown);
}

}  // namespace Services
