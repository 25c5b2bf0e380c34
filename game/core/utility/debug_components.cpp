/*
 * Logs object names from the component life cycle: two classes report their own object on being
 * enabled or disabled, the third reaches its children's objects through the transform at start.
 */
#include "game/core/utility/debug_components.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace Utility {

void DebugEnabled::OnEnable() {
  engine::Log::Info("Object " + GetGameObject().Name() + " enabled");
}

void DebugDisabled::OnDisable() {
  engine::Log::Info("Disabled object " + GetGameObject().Name());
}

void DebugOutputChildren::Start() {
  for (const engine::Transform* child : GetTransform().Children())
    engine::Log::Info(child->GetGameObject().Name());
}

}  // namespace Utility
