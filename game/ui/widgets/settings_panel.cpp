#include "game/ui/widgets/settings_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"

namespace UI {

using engine::tween::Ease;
using engine::tween::Tweens;
using Profile::PlayerProfile;

void SettingsPanel::Describe(engine::assets::TypeDescription<SettingsPanel>& d) {
  d.Field("_panelSize", &SettingsPanel::_panelSize)
      .Field("_panelSizeNoRateUs", &SettingsPanel::_panelSizeNoRateUs)
      .Field("_closePanelSize", &SettingsPanel::_closePanelSize)
      .Field("_timeToShowPanel", &SettingsPanel::_timeToShowPanel)
      .Field("_tweenDurationMinMax", &SettingsPanel::_tweenDurationMinMax)
      .Field("_root", &SettingsPanel::_root)
      .Field("_settingsBtn", &SettingsPanel::_settingsBtn)
      .Field("_settingsBg", &SettingsPanel::_settingsBg)
      .Field("_vibroButtonTrm", &SettingsPanel::_vibroButtonTrm)
      .Field("_soundButtonTrm", &SettingsPanel::_soundButtonTrm)
      .Field("_vibroBtn", &SettingsPanel::_vibroBtn)
      .Field("_soundBtn", &SettingsPanel::_soundBtn);
}

std::span<const std::string_view> SettingsPanel::CallbackMethods() const {
  static constexpr std::string_view kMethods[] = {kRateUsMethod};
  return kMethods;
}

void SettingsPanel::OnCallback(std::string_view) {
  OnRateUsBtnClicked();
}

void SettingsPanel::Awake() {
  using Data::Hub;
  if (DisabledStateBtn* vibro = _vibroBtn.Get()) {
    vibro->SetState(!PlayerProfile::VibroDisabled());
    if (engine::ui::CallbackList* click = vibro->OnClick()) {
      BindToLifetime(click->AddListener(
          [] { PlayerProfile::SetVibroDisabled(!PlayerProfile::VibroDisabled()); }));
    }
  }
  if (DisabledStateBtn* sound = _soundBtn.Get()) {
    sound->SetState(!PlayerProfile::SoundDisabled());
    if (engine::ui::CallbackList* click = sound->OnClick()) {
      BindToLifetime(click->AddListener(
          [] { PlayerProfile::SetSoundDisabled(!PlayerProfile::SoundDisabled()); }));
    }
  }
  BindToLifetime(Hub::VibroDisabled.Subscribe([this](bool disabled) {
    if (DisabledStateBtn* vibro = _vibroBtn.Get()) vibro->SetState(!disabled);
  }));
  BindToLifetime(Hub::SoundDisabled.Subscribe([this](bool disabled) {
    if (DisabledStateBtn* sound = _soundBtn.Get()) sound->SetState(!disabled);
  }));
  if (engine::ui::Button* settings = _settingsBtn.Get()) {
    BindToLifetime(settings->OnClick().AddListener([this] { Toggle(); }));
  } else {
    engine::Log::Warning("SettingsPanel:: \"" + GetGameObject().Path() +
                         "\" has no settings button; the panel never unfolds.");
  }
  FoldInstantly();
}

void SettingsPanel::Toggle() {
  if (_isTweening) return;
  if (_isActive) {
    Fold();
  } else {
    Unfold();
  }
}

void SettingsPanel::OnRateUsBtnClicked() {
  Data::Hub::ShowRateUs.OnNext({.IsCalledFromSettings = true, .ShouldTransitionToLobby = false});
  Fold();
}

void SettingsPanel::Unfold() {
  _isTweening = true;
  FoldInstantly();
  const bool rateUsOffered = !PlayerProfile::RateUsData().RateUsDeniedCompletely;
  TweenHeight(rateUsOffered ? _panelSize : _panelSizeNoRateUs, Ease::InOutBack);
  if (engine::GameObject* root = _root.Get()) root->SetActive(true);
  engine::tween::Sequence popIn = Tweens::NewSequence();
  _popIn = popIn;
  for (engine::Transform* button : {_vibroButtonTrm.Get(), _soundButtonTrm.Get()}) {
    if (button != nullptr) {
      popIn.Join(
          Tweens::Scale(*button, engine::Vector3(1.0f), RandomDuration()).SetEase(Ease::InOutBack));
    }
  }
  popIn.OnComplete([this] {
    _isActive = true;
    _isTweening = false;
  });
}

void SettingsPanel::Fold() {
  KillTweens();
  _isActive = false;
  _isTweening = true;
  for (engine::Transform* button : {_vibroButtonTrm.Get(), _soundButtonTrm.Get()}) {
    if (button != nullptr) {
      Tweens::Scale(*button, engine::Vector3(0.0f, 0.0f, 1.0f), RandomDuration())
          .SetEase(Ease::InBack);
    }
  }
  TweenHeight(_closePanelSize, Ease::InBack).OnComplete([this] { _isTweening = false; });
}

void SettingsPanel::FoldInstantly() {
  KillTweens();
  if (engine::ui::RectTransform* bg = _settingsBg.Get())
    bg->SetSizeDelta({bg->SizeDelta().x, _closePanelSize});
  for (engine::Transform* button : {_vibroButtonTrm.Get(), _soundButtonTrm.Get()}) {
    if (button != nullptr) button->SetLocalScale(engine::Vector3(0.0f));
  }
}

void SettingsPanel::KillTweens() {
  _popIn.Kill();
  if (engine::ui::RectTransform* bg = _settingsBg.Get()) Tweens::Kill(*bg);
  for (engine::Transform* button : {_vibroButtonTrm.Get(), _soundButtonTrm.Get()}) {
    if (button != nullptr) Tweens::Kill(*button);
  }
}

engine::tween::Tween SettingsPanel::TweenHeight(float height, Ease ease) {
  engine::ui::RectTransform* bg = _settingsBg.Get();
  if (bg == nullptr) {
    // Without a background the fold is only the switches': the height's time still passes.
    return Tweens::NewSequence().AppendInterval(_timeToShowPanel);
  }
  return Tweens::Size(*bg, {bg->SizeDelta().x, height}, _timeToShowPanel).SetEase(ease);
}

float SettingsPanel::RandomDuration() const {
  const float low = std::min(_tweenDurationMinMax.x, _tweenDurationMinMax.y);
  const float high = std::max(_tweenDurationMinMax.x, _tweenDurationMinMax.y);
  return engine::Random::Range(low, high);
}

}  // namespace UI
