#include "game/ui/screens/new_hands_panel.h"

#include "game/core/hub/hub.h"
#include "game/features/feature.h"

namespace UI {

void NewHandsPanel::Describe(engine::assets::TypeDescription<NewHandsPanel>& d) {
  d.Field("_root", &NewHandsPanel::_root)
      .Field("_firstIcon", &NewHandsPanel::_firstIcon)
      .Field("_secondIcon", &NewHandsPanel::_secondIcon)
      .Field("_closeBtn", &NewHandsPanel::_closeBtn);
}

void NewHandsPanel::Awake() {
  using Data::Hub;
  if (_closeBtn) {
    BindToLifetime(_closeBtn->OnClick().AddListener([this] {
      if (_isActive) Data::Hub::ToggleLab.OnNext(false);
    }));
  }
  BindToLifetime(Hub::ToggleLab.Subscribe([this](bool open) { Toggle(open); }));
  BindToLifetime(Hub::IntroduceFeature.Subscribe([this](const Data::Features::Feature& pair) {
    if (_firstIcon && pair.FirstHand != nullptr) _firstIcon->SetSprite(pair.FirstHand->Icon());
    if (_secondIcon && pair.SecondHand != nullptr) _secondIcon->SetSprite(pair.SecondHand->Icon());
  }));
  if (_root) _root->SetActive(false);
}

void NewHandsPanel::Toggle(bool open) {
  _isActive = open;
  if (_root) _root->SetActive(open);
}

}  // namespace UI
