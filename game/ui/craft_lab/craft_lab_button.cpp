#include "game/ui/craft_lab/craft_lab_button.h"

#include <string>

#include "game/core/hub/hub.h"

namespace UI {

void CraftLabButton::Describe(engine::assets::TypeDescription<CraftLabButton>& d) {
  d.Field("_indication", &CraftLabButton::_indication)
      .Field("_craftConfig", &CraftLabButton::_craftConfig);
}

void CraftLabButton::Awake() {
  BindToLifetime(
      Data::Hub::HandUnlocked.Subscribe([this](const std::string&) { ReviseIndication(); }));
}

void CraftLabButton::Start() {
  ReviseIndication();
}

void CraftLabButton::ReviseIndication() {
  if (_indication)
    _indication->ToggleIndication(_craftConfig != nullptr &&
                                  _craftConfig->LockedCombinationAvailable());
}

}  // namespace UI
