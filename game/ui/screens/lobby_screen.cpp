#include "game/ui/screens/lobby_screen.h"

#include "game/core/hub/hub.h"
#include "game/core/utility/string_cache.h"
#include "game/core/utility/text_format.h"
#include "game/progression/player_profile.h"

namespace UI {

void LobbyScreen::Describe(engine::assets::TypeDescription<LobbyScreen>& d) {
  d.Field("_root", &LobbyScreen::_root)
      .Field("_levelText", &LobbyScreen::_levelText)
      .Field("_imageInputHandler", &LobbyScreen::_imageInputHandler)
      .Field("_labBtn", &LobbyScreen::_labBtn)
      .Field("_craftLabBtn", &LobbyScreen::_craftLabBtn)
      .Field("_softCurrencyPanel", &LobbyScreen::_softCurrencyPanel)
      .Field("_overlayClickBlocker", &LobbyScreen::_overlayClickBlocker)
      .Field("_dragInput", &LobbyScreen::_dragInput)
      .Field("_handSwitchInput", &LobbyScreen::_handSwitchInput)
      .Field("_handSwitchRect", &LobbyScreen::_handSwitchRect);
}

void LobbyScreen::Awake() {
  using Data::Hub;
  if (_labBtn) {
    BindToLifetime(_labBtn->OnClick().AddListener([] { Data::Hub::ToggleLab.OnNext(true); }));
  }
  if (_craftLabBtn) {
    BindToLifetime(
        _craftLabBtn->OnClick().AddListener([] { Data::Hub::ToggleCraftLab.OnNext(true); }));
  }
  BindToLifetime(Hub::RequestLobbyTransition.Subscribe([this] { ResetToLobby(); }));
  BindToLifetime(Hub::LevelStarted.Subscribe([this] {
    if (_overlayClickBlocker) _overlayClickBlocker->SetActive(true);
    SetSurface(false);
    _tapEnabled = false;
    Toggle(false);
  }));
  BindToLifetime(Hub::ToggleLab.Subscribe([this](bool open) { Toggle(!open); }));
  BindToLifetime(Hub::ToggleCraftLab.Subscribe([this](bool open) { Toggle(!open); }));
  BindToLifetime(Hub::LevelComplete.Subscribe([this] { _levelGenerated = false; }));
  BindToLifetime(Hub::LevelFailed.Subscribe([this] { _levelGenerated = false; }));
  BindToLifetime(Hub::LevelGenerationCompleted.Subscribe(
      [this](const Data::Levels::LevelMetaData&) { _levelGenerated = true; }));
  if (_overlayClickBlocker) _overlayClickBlocker->SetActive(false);
  _tapEnabled = true;
  Toggle(true);
}

void LobbyScreen::ResetToLobby() {
  if (_overlayClickBlocker) _overlayClickBlocker->SetActive(false);
  _tapEnabled = true;
  SetSurface(true);
  Toggle(true);
}

void LobbyScreen::Toggle(bool state) {
  if (state == _isActive) return;
  _isActive = state;
  if (_root) _root->SetActive(state);
  if (!state) return;
  if (_softCurrencyPanel) _softCurrencyPanel->SetValue(Profile::PlayerProfile::SoftCurrency());
  if (_levelText) {
    _levelText->SetText(Utility::TextFormat(
        "LEVEL {0}",
        Utility::StringCache::GetString(Profile::PlayerProfile::VisualLevelIndex() + 1)));
  }
}

void LobbyScreen::SetSurface(bool on) {
  if (_imageInputHandler) _imageInputHandler->SetEnabled(on);
}

void LobbyScreen::Play() {
  if (!_isActive || !_levelGenerated) return;
  SetSurface(false);
  if (_overlayClickBlocker) _overlayClickBlocker->SetActive(true);
  _tapEnabled = false;
  Data::Hub::LevelStarted.OnNext({});
}

bool LobbyScreen::InHandSwitchArea(engine::Vector2 position) const {
  return _handSwitchRect && _handSwitchRect->ScreenRect().Contains(position);
}

void LobbyScreen::OnPointerDown(const engine::ui::PointerEventData& data) {
  if (!_levelGenerated && !_tapEnabled) return;
  Play();
  UI::Control::HandInput* input =
      InHandSwitchArea(data.position) ? _handSwitchInput.Get() : _dragInput.Get();
  if (input != nullptr) input->OnPointerDown(data);
}

void LobbyScreen::OnPointerClick(const engine::ui::PointerEventData& data) {
  UI::Control::HandInput* input =
      InHandSwitchArea(data.position) ? _handSwitchInput.Get() : _dragInput.Get();
  if (input != nullptr) input->OnPointerClick(data);
}

void LobbyScreen::OnPointerUp(const engine::ui::PointerEventData& data) {
  if (_handSwitchInput) _handSwitchInput->OnPointerUp(data);
  if (_dragInput) _dragInput->OnPointerUp(data);
}

}  // namespace UI
