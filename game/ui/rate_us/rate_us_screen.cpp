#include "game/ui/rate_us/rate_us_screen.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/services/address_opener.h"
#include "engine/tween/tweens.h"
#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"

namespace UI {

using Data::Hub;
using engine::Vector3;
using engine::tween::Ease;
using engine::tween::Tweens;
using Profile::PlayerProfile;

void RateUsScreen::Describe(engine::assets::TypeDescription<RateUsScreen>& d) {
  d.Field("DelayBetweenShowsInSeconds", &RateUsScreen::DelayBetweenShowsInSeconds)
      .Field("_levelsToShowFirstTime", &RateUsScreen::_levelsToShowFirstTime)
      .Field("_levelsToShowSecondTime", &RateUsScreen::_levelsToShowSecondTime)
      .Field("_sessionsToShowAfter", &RateUsScreen::_sessionsToShowAfter)
      .Field("_minMaxAnimDuration", &RateUsScreen::_minMaxAnimDuration)
      .Field("_animNoThanksAfter", &RateUsScreen::_animNoThanksAfter)
      .Field("_fadeDuration", &RateUsScreen::_fadeDuration)
      .Field("_rateText", &RateUsScreen::_rateText)
      .Field("_rateTextTransparency", &RateUsScreen::_rateTextTransparency)
      .Field("_root", &RateUsScreen::_root)
      .Field("_cg", &RateUsScreen::_cg)
      .Field("_rateBtn", &RateUsScreen::_rateBtn)
      .Field("_cancelBtn", &RateUsScreen::_cancelBtn)
      .Field("_rateBtnTrm", &RateUsScreen::_rateBtnTrm)
      .Field("_noThanksTrm", &RateUsScreen::_noThanksTrm)
      .Field("_starButtons", &RateUsScreen::_starButtons)
      .Field("_projectSettings", &RateUsScreen::_projectSettings);
}

void RateUsScreen::Awake() {
  for (std::size_t i = 0; i < _starButtons.size(); ++i) {
    if (StarButton* star = _starButtons[i].Get())
      star->Setup(static_cast<int>(i), &_starButtonPressed);
  }
  BindToLifetime(_starButtonPressed.Subscribe([this](int index) { OnStarPressed(index); }));
  if (_rateBtn) BindToLifetime(_rateBtn->OnClick().AddListener([this] { Rate(); }));
  if (_cancelBtn) BindToLifetime(_cancelBtn->OnClick().AddListener([this] { Cancel(); }));
  BindToLifetime(Hub::ShowRateUs.Subscribe(
      [this](const Data::RateUs::RateUsRequest& request) { OnRequest(request); }));
  Hide(true);
}

void RateUsScreen::OnDestroy() {
  for (const engine::Ref<StarButton>& star : _starButtons) {
    if (star) star->Setup(star->Index(), nullptr);
  }
}

void RateUsScreen::OnRequest(const Data::RateUs::RateUsRequest& request) {
  _transitionToMainMenu = request.ShouldTransitionToLobby;
  _showReason = request.ShouldTransitionToLobby ? kAutoReason : kUserReason;
  ToggleRateButton(false);
  Show(request.IsCalledFromSettings);
}

void RateUsScreen::Show(bool fromMainMenu) {
  if (!fromMainMenu && !ShouldShowRateUs()) {
    Hide(true);
    return;
  }
  PlayShowAnimation();
  _lastSelectedIndex = -1;
  for (const engine::Ref<StarButton>& star : _starButtons) {
    if (star) star->SetState(false);
  }
  if (_root) _root->SetActive(true);
  _awaitingAnswer = true;
}

void RateUsScreen::PlayShowAnimation() {
  _fade.Kill();
  _showSequence.Kill();
  if (_rateBtnTrm) _rateBtnTrm->SetLocalScale(Vector3(0.001f));
  if (_noThanksTrm) _noThanksTrm->SetLocalScale(Vector3(0.0f));
  if (_cg) _cg->SetAlpha(0.0f);
  _showSequence = Tweens::NewSequence();
  if (_cg) _showSequence.Append(Tweens::Fade(*_cg, 1.0f, _fadeDuration));
  if (_rateBtnTrm) {
    _showSequence.Append(
        Tweens::Scale(*_rateBtnTrm, Vector3(1.0f), RandomDuration()).SetEase(Ease::InOutBack));
  }
  _showSequence.AppendInterval(_animNoThanksAfter);
  if (_noThanksTrm) {
    _showSequence.Append(
        Tweens::Scale(*_noThanksTrm, Vector3(1.0f), RandomDuration()).SetEase(Ease::Linear));
  }
}

float RateUsScreen::RandomDuration() const {
  return engine::Random::Range(_minMaxAnimDuration.x, _minMaxAnimDuration.y);
}

void RateUsScreen::OnStarPressed(int index) {
  for (const engine::Ref<StarButton>& star : _starButtons) {
    if (star) star->SetState(false);
  }
  _lastSelectedIndex = index;
  for (int i = 0; i <= index && i < static_cast<int>(_starButtons.size()); ++i) {
    if (StarButton* star = _starButtons[static_cast<std::size_t>(i)].Get()) star->SetState(true);
  }
  ToggleRateButton(true);
}

void RateUsScreen::ToggleRateButton(bool enabled) {
  if (_rateText) _rateText->SetAlpha(enabled ? 1.0f : _rateTextTransparency);
  if (_rateBtn) _rateBtn->SetInteractable(enabled);
}

void RateUsScreen::Rate() {
  if (!_awaitingAnswer || _lastSelectedIndex < 0) return;
  _awaitingAnswer = false;
  const int stars = _lastSelectedIndex + 1;
  if (stars >= 5) OpenStorePage();
  Data::RateUs::RateUsData data = PlayerProfile::RateUsData();
  data.RateUsDeniedCompletely = true;
  PlayerProfile::SetRateUsData(data);
  Report(stars);
  Hide(false);
}

void RateUsScreen::Cancel() {
  // Only an automatic prompt postpones the next one; read before hiding clears it.
  if (!_awaitingAnswer) return;
  _awaitingAnswer = false;
  const bool automatic = _transitionToMainMenu;
  Hide(false);
  Report(0);
  if (!automatic) return;
  Data::RateUs::RateUsData data = PlayerProfile::RateUsData();
  if (!data.RateUsFirstCancel) {
    data.RateUsFirstCancel = true;
  } else {
    data.RateUsSecondCancel = true;
  }
  data.RateUsLevels = 0;
  data.LastCancelTime = engine::Time::UnixSeconds();
  PlayerProfile::SetRateUsData(data);
}

void RateUsScreen::OpenStorePage() const {
  if (_projectSettings == nullptr) {
    engine::Log::Warning("RateUsScreen:: \"" + GetGameObject().Path() +
                         "\" has no _projectSettings; the store page is not opened");
    return;
  }
  // An identifier that is not one is logged by the settings, and nothing is opened.
  if (const std::optional<std::string> address = _projectSettings->StoreAddress())
    (void)engine::services::AddressOpener::Open(*address);
}

void RateUsScreen::Report(int stars) const {
  Hub::TrackRateUs.OnNext({.ShowReason = _showReason, .RateResult = stars});
}

void RateUsScreen::Hide(bool instantly) {
  _awaitingAnswer = false;
  _showSequence.Kill();
  _fade.Kill();
  if (instantly || !_cg) {
    if (_root) _root->SetActive(false);
  } else {
    _fade = Tweens::Fade(*_cg, 0.0f, _fadeDuration).OnComplete([this] {
      if (_root) _root->SetActive(false);
    });
  }
  if (_transitionToMainMenu) {
    _transitionToMainMenu = false;
    Hub::RequestLobbyTransition.OnNext({});
  }
}

bool RateUsScreen::ShouldShowRateUs() const {
  const Data::RateUs::RateUsData data = PlayerProfile::RateUsData();
  if (data.RateUsDeniedCompletely) return false;
  if (data.RateUsSecondCancel)
    return IsTimePassed() && data.RateUsLevels >= _levelsToShowSecondTime;
  if (data.RateUsFirstCancel) return IsTimePassed() && data.RateUsLevels >= _levelsToShowFirstTime;
  return PlayerProfile::TotalSessionsPlayed() >= _sessionsToShowAfter;
}

bool RateUsScreen::IsTimePassed() const {
  return engine::Time::UnixSeconds() - PlayerProfile::RateUsData().LastCancelTime >=
         DelayBetweenShowsInSeconds;
}

}  // namespace UI
