#pragma once

#include "game/hands/throwing/thrown_blade.h"

namespace Hands {

// A thrown knife: it sticks in along its flight, its mesh straightened.
class Knife final : public ThrownBlade {
 public:
  static void Describe(engine::assets::TypeDescription<Knife>& d);

  void Launch() { ThrownBlade::Launch(); }

 protected:
  float CheckRadius() const override;
  void OrientStuck() override;
};

}  // namespace Hands
