#include "game/ui/screens/fail_screen.h"

#include "game/core/audio/audio_event_ext.h"
#include "game/core/hub/hub.h"
#include "game/core/utility/string_cache.h"
#include "game/core/utility/text_format.h"

namespace UI {

void FailScreen::Describe(engine::assets::TypeDescription<FailScreen>& d) {
  d.Field("_root", &FailScreen::_root)
      .Field("_levelFailedText", &FailScreen::_levelFailedText)
      .Field("_levelFailedStr", &FailScreen::_levelFailedStr)
      .Field("_fadeTweener", &FailScreen::_fadeTweener)
      .Field("_restartBtn", &FailScreen::_restartBtn)
      .Field("_failSound", &FailScreen::_failSound);
}

void FailScreen::Awake() {
  if (_root) _root->SetActive(false);
  using Data::Hub;
  if (_restartBtn) BindToLifetime(_restartBtn->OnClick().AddListener([this] { OnRestart(); }));
  BindToLifetime(
      Hub::LevelGenerationCompleted.Subscribe([this](const Data::Levels::LevelMetaData& meta) {
        if (_levelFailedText) {
          _levelFailedText->SetText(Utility::TextFormat(
              _levelFailedStr, Utility::StringCache::GetString(meta.VisualLevelIndex + 1)));
        }
        Hide();
      }));
  BindToLifetime(Hub::LevelFailed.Subscribe([this] { Show(); }));
  BindToLifetime(Hub::ShowRateUs.Subscribe([this](const Data::RateUs::RateUsRequest&) { Hide(); }));
}

void FailScreen::Show() {
  _isActive = true;
  if (_root) _root->SetActive(true);
  if (_fadeTweener) {
    _fadeTweener->ForceA();
    _fadeTweener->DoB();
  }
  if (_failSound != nullptr) Audio::AudioEventExt::PoolPlay(_failSound);
}

void FailScreen::Hide() {
  if (!_isActive) return;
  _isActive = false;
  if (_root) _root->SetActive(false);
}

void FailScreen::OnRestart() {
  if (!_isActive) return;
  Hide();
  Data::Hub::RequestLobbyTransition.OnNext({});
}

}  // namespace UI
