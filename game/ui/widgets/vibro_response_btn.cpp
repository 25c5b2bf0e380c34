#include "game/ui/widgets/vibro_response_btn.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/services/haptics.h"
#include "engine/ui/button.h"

namespace UI {

void VibroResponseBtn::Awake() {
  auto* button = GetGameObject().GetComponent<engine::ui::Button>();
  if (button == nullptr) {
    engine::Log::Warning("VibroResponseBtn:: \"" + GetGameObject().Path() +
                         "\" has no button; it gives no pulse.");
    return;
  }
  BindToLifetime(button->OnClick().AddListener([] { engine::services::Haptics::MediumPulse(); }));
}

}  // namespace UI
