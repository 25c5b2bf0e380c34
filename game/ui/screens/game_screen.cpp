#include "game/ui/screens/game_screen.h"

#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"

namespace UI {

void GameScreen::Describe(engine::assets::TypeDescription<GameScreen>& d) {
  d.Field("_root", &GameScreen::_root)
      .Field("_fadeTweener", &GameScreen::_fadeTweener)
      .Field("_softCurrencyPanel", &GameScreen::_softCurrencyPanel);
}

void GameScreen::Awake() {
  using Data::Hub;
  BindToLifetime(Hub::LevelStarted.Subscribe([this] { Show(); }));
  BindToLifetime(Hub::LevelComplete.Subscribe([this] { Hide(); }));
  BindToLifetime(Hub::LevelFailed.Subscribe([this] { Hide(); }));
  BindToLifetime(Hub::RequestLobbyTransition.Subscribe([this] {
    if (_isActive) Hide();
  }));
}

void GameScreen::Show() {
  if (_softCurrencyPanel) _softCurrencyPanel->SetValue(Profile::PlayerProfile::SoftCurrency());
  _isActive = true;
  if (_root) _root->SetActive(true);
  if (_fadeTweener) _fadeTweener->DoB();
}

void GameScreen::Hide() {
  _isActive = false;
  if (_fadeTweener) _fadeTweener->DoA();
}

}  // namespace UI
