/*
 * Describes the hand reference on top of the inherited aiming fields; the base class does the
 * stepping.
 */
#include "game/hands/control/aim_hand_controller.h"

namespace Hands {

void AimHandController::Describe(engine::assets::TypeDescription<AimHandController>& d) {
  d.Inherit<AimingHandController>().Field("_hand", &AimHandController::_hand);
}

}  // namespace Hands
