#include "game/ui/screens/win_screen.h"

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "game/core/hub/hub.h"
#include "game/core/utility/string_cache.h"
#include "game/core/utility/text_format.h"

namespace UI {

void WinScreen::Describe(engine::assets::TypeDescription<WinScreen>& d) {
  d.Field("_root", &WinScreen::_root)
      .Field("_fadeTweener", &WinScreen::_fadeTweener)
      .Field("_levelCompleteText", &WinScreen::_levelCompleteText)
      .Field("_levelCompleteStr", &WinScreen::_levelCompleteStr)
      .Field("_levelCompleteDelay", &WinScreen::_levelCompleteDelay)
      .Field("_stages", &WinScreen::_stages);
}

void WinScreen::Awake() {
  if (_root) _root->SetActive(false);
  using Data::Hub;
  BindToLifetime(
      Hub::LevelGenerationCompleted.Subscribe([this](const Data::Levels::LevelMetaData& meta) {
        _metaData = meta;
        Hide();
      }));
  BindToLifetime(Hub::LevelComplete.Subscribe([this] {
    CancelPendingShow();
    _pendingShow = StartRoutine(ShowAfterDelay());
  }));
  BindToLifetime(Hub::ShowRateUs.Subscribe([this](const Data::RateUs::RateUsRequest&) {
    CancelPendingShow();
    Hide();
  }));
  BindToLifetime(Hub::RequestLobbyTransition.Subscribe([this] {
    CancelPendingShow();
    Hide();
  }));
  for (std::size_t i = 0; i < _stages.size(); ++i) {
    if (!_stages[i]) continue;
    const int index = static_cast<int>(i);
    BindToLifetime(_stages[i]->Completed.Subscribe([this, index] { OnStageCompleted(index); }));
  }
}

engine::Routine WinScreen::ShowAfterDelay() {
  co_await engine::Wait::Seconds(_levelCompleteDelay);
  _pendingShow = {};
  Show();
}

void WinScreen::CancelPendingShow() {
  if (_pendingShow) StopRoutine(_pendingShow);
  _pendingShow = {};
}

void WinScreen::Show() {
  if (_isActive) return;
  _isActive = true;
  if (_root) _root->SetActive(true);
  if (_fadeTweener) {
    _fadeTweener->ForceA();
    _fadeTweener->DoB();
  }
  if (_levelCompleteText) {
    _levelCompleteText->SetText(Utility::TextFormat(
        _levelCompleteStr, Utility::StringCache::GetString(_metaData.VisualLevelIndex + 1)));
  }
  _currentStage = 0;
  for (int i = 0; i < static_cast<int>(_stages.size()); ++i)
    ToggleStage(i, false);
  Data::Hub::WinSceenShown.OnNext({});
  if (_stages.empty()) {
    engine::Log::Warning("WinScreen:: \"" + GetGameObject().Path() +
                         "\" has no stages; it goes back to the lobby at once");
    Data::Hub::RequestLobbyTransition.OnNext({});
    return;
  }
  ToggleStage(0, true);
}

void WinScreen::Hide() {
  if (!_isActive) return;
  _isActive = false;
  if (_root) _root->SetActive(false);
  Data::Hub::WinSceenClosed.OnNext({});
  Data::Hub::ShowInterstitial.OnNext(this);
}

void WinScreen::ToggleStage(int index, bool state) {
  const engine::Ref<ScreenStage>& stage = _stages[static_cast<std::size_t>(index)];
  if (stage) {
    stage->Toggle(state);
  } else if (state) {
    // A stage destroyed at run time has nothing to show: it counts as done.
    OnStageCompleted(index);
  }
}

void WinScreen::OnStageCompleted(int index) {
  // Only the stage on show moves the screen on (a late video answer may reach another).
  if (!_isActive || index != _currentStage) return;
  if (_currentStage < static_cast<int>(_stages.size()) - 1) {
    ToggleStage(_currentStage, false);
    ++_currentStage;
    ToggleStage(_currentStage, true);
  } else {
    Data::Hub::RequestLobbyTransition.OnNext({});
  }
}

}  // namespace UI
