#include "game/ui/widgets/soft_currency_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/hub/hub.h"
#include "game/core/update/update_system.h"
#include "game/core/utility/string_cache.h"
#include "game/progression/player_profile.h"

namespace UI {

using Profile::PlayerProfile;

void SoftCurrencyPanel::Describe(engine::assets::TypeDescription<SoftCurrencyPanel>& d) {
  d.Field("_allocateDuration", &SoftCurrencyPanel::_allocateDuration)
      .Field("_delayBeforeAnim", &SoftCurrencyPanel::_delayBeforeAnim)
      .Field("_updateByDefault", &SoftCurrencyPanel::_updateByDefault)
      .Field("_valueText", &SoftCurrencyPanel::_valueText);
}

void SoftCurrencyPanel::Awake() {
  using Data::Hub;
  BindToLifetime(Hub::ForceRefreshSoftCurrency.Subscribe(
      [this](const engine::rx::Unit&) { SetValue(PlayerProfile::SoftCurrency()); }));
  if (_updateByDefault) {
    BindToLifetime(
        Hub::SoftCurrencyChanged.Subscribe([this](std::int64_t value) { SetValue(value); }));
  }
}

void SoftCurrencyPanel::OnEnable() {
  if (_updateByDefault) SetValue(PlayerProfile::SoftCurrency());
}

void SoftCurrencyPanel::SetValue(std::int64_t value) {
  engine::ui::Text* text = _valueText.Get();
  if (text == nullptr) return;
  const std::string& digits = Utility::StringCache::GetString(value);
  if (text->GetText() != digits) text->SetText(digits);
}

void SoftCurrencyPanel::AnimateValuesToProfile(std::int64_t added) {
  _endCurrency = PlayerProfile::SoftCurrency();
  _startCurrency = _endCurrency - added;
  _startTime = engine::Time::GameTime() + _delayBeforeAnim;
  _animating = true;
  SetValue(_startCurrency);
  UpdateSys::UpdateSystem::StartUpdate(*this);
}

void SoftCurrencyPanel::OnSystemUpdate(float) {
  if (!_animating) return;
  const float elapsed = engine::Time::GameTime() - _startTime;
  float t = 0.0f;
  if (_allocateDuration > 0.0f) {
    t = elapsed / _allocateDuration;
  } else if (elapsed >= 0.0f) {
    if (!_zeroDurationReported) {
      _zeroDurationReported = true;
      engine::Log::Warning("SoftCurrencyPanel:: \"" + GetGameObject().Path() +
                           "\" has a counting time of " + std::to_string(_allocateDuration) +
                           " s; it shows the balance at once.");
    }
    t = 1.0f;
  }
  const double shown =
      static_cast<double>(_startCurrency) + static_cast<double>(_endCurrency - _startCurrency) *
                                                static_cast<double>(std::clamp(t, 0.0f, 1.0f));
  SetValue(static_cast<std::int64_t>(std::trunc(shown)));
  if (t < 1.0f) return;
  _animating = false;
  UpdateSys::UpdateSystem::StopUpdate(*this);
  AnimationComplete.OnNext();
}

}  // namespace UI
