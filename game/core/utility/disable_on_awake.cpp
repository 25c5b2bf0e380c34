/*
 * Switches off the whole game object from within Awake, not just this component.
 */
#include "game/core/utility/disable_on_awake.h"

#include "engine/core/game_object.h"

namespace Utility {

void DisableOnAwake::Awake() {
  GetGameObject().SetActive(false);
}

}  // namespace Utility
