#include "game/ui/lab/lab_button.h"

#include <string>

#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"

namespace UI {

void LabButton::Describe(engine::assets::TypeDescription<LabButton>& d) {
  d.Field("_indication", &LabButton::_indication);
}

void LabButton::Awake() {
  using Data::Hub;
  auto revise = [this](const std::string&) { ReviseIndication(); };
  BindToLifetime(Hub::LeftHandChanged.Subscribe(revise));
  BindToLifetime(Hub::RightHandChanged.Subscribe(revise));
  BindToLifetime(Hub::HandUnlocked.Subscribe(revise));
}

void LabButton::Start() {
  ReviseIndication();
}

void LabButton::ReviseIndication() {
  if (_indication) _indication->ToggleIndication(!Profile::PlayerProfile::NewHandsIds().Empty());
}

}  // namespace UI
