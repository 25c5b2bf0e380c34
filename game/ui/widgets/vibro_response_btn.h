#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"

namespace UI {

// Makes the button of its own object give a medium haptic pulse on every click (the vibration
// setting silences it).
class VibroResponseBtn final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<VibroResponseBtn>&) {}

 protected:
  void Awake() override;
};

}  // namespace UI
