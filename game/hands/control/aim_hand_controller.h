#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "game/hands/control/aiming_hand_controller.h"

namespace Hands {

// The hold-and-drag scheme: beams, area blasts and continuous shooters aim and attack while a
// finger is held on the drag area (see AimingHandController).
class AimHandController final : public AimingHandController {
 public:
  static void Describe(engine::assets::TypeDescription<AimHandController>& d);

 protected:
  AimingHand* DrivenHand() const override { return _hand.Get(); }

 private:
  engine::Ref<AimHand> _hand;
};

}  // namespace Hands
