#include "game/core/utility/event_system_creator.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/event_system.h"

namespace Utility {

void EventSystemCreator::Awake() {
  if (engine::ui::EventSystem::Current(false) != nullptr) return;
  if (engine::ui::EventSystem::Current(true) == nullptr) return;  // no world to serve
  GetGameObject().GetScene().CreateObject("EventSystem", &GetTransform());
}

}  // namespace Utility
