#include "game/ui/lab/lab_ui.h"

#include <string>

#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"

namespace UI {

using Profile::PlayerProfile;

void LabUI::Describe(engine::assets::TypeDescription<LabUI>& d) {
  d.Field("_root", &LabUI::_root)
      .Field("_leftHandPreview", &LabUI::_leftHandPreview)
      .Field("_rightHandPreview", &LabUI::_rightHandPreview)
      .Field("_leftMenu", &LabUI::_leftMenu)
      .Field("_rightMenu", &LabUI::_rightMenu)
      .Field("_leftBtn", &LabUI::_leftBtn)
      .Field("_rightBtn", &LabUI::_rightBtn)
      .Field("_closeBtn", &LabUI::_closeBtn);
}

void LabUI::Show(Hands::Preview::PreviewHandChooser* stand, const std::optional<std::string>& id) {
  if (stand == nullptr) return;
  if (id) {
    stand->Choose(*id);
  } else {
    stand->ChooseEmptyHand();
  }
}

void LabUI::Awake() {
  using Data::Hub;
  BindToLifetime(Hub::LeftHandChanged.Subscribe(
      [this](const std::string& id) { Show(_leftHandPreview.Get(), id); }));
  BindToLifetime(Hub::RightHandChanged.Subscribe(
      [this](const std::string& id) { Show(_rightHandPreview.Get(), id); }));
  BindToLifetime(Hub::ToggleLab.Subscribe([this](bool state) { Toggle(state); }));
  if (_leftBtn)
    BindToLifetime(_leftBtn->OnClick().AddListener([this] { Highlight(HandType::Left); }));
  if (_rightBtn)
    BindToLifetime(_rightBtn->OnClick().AddListener([this] { Highlight(HandType::Right); }));
  if (_closeBtn) {
    BindToLifetime(_closeBtn->OnClick().AddListener([this] {
      if (_isActive) Hub::ToggleLab.OnNext(false);
    }));
  }
  Highlight(HandType::Left);
  ShowSelectedHands();
  if (_root) _root->SetActive(false);
}

void LabUI::Highlight(HandType side) {
  _edited = side;
  if (_leftHandPreview) _leftHandPreview->ToggleSelection(side == HandType::Left);
  if (_rightHandPreview) _rightHandPreview->ToggleSelection(side == HandType::Right);
  // Hidden first, so that the shown menu's opening finds the other one gone.
  HandMenu* shown = side == HandType::Left ? _leftMenu.Get() : _rightMenu.Get();
  HandMenu* hidden = side == HandType::Left ? _rightMenu.Get() : _leftMenu.Get();
  if (hidden) hidden->GetGameObject().SetActive(false);
  if (shown) shown->GetGameObject().SetActive(true);
}

void LabUI::Toggle(bool state) {
  if (state == _isActive) return;
  _isActive = state;
  if (_root) _root->SetActive(state);
  if (!state) return;
  Highlight(HandType::Left);
  ShowSelectedHands();
}

void LabUI::ShowSelectedHands() {
  Show(_leftHandPreview.Get(), PlayerProfile::SelectedLeftHandId());
  Show(_rightHandPreview.Get(), PlayerProfile::SelectedRightHandId());
}

}  // namespace UI
