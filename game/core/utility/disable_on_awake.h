#pragma once

#include "engine/core/component.h"

namespace Utility {

// Hides its object as soon as it wakes: for objects that are authored visible in the scene but
// shown only when the game asks.
class DisableOnAwake : public engine::Component {
 protected:
  void Awake() override;
};

}  // namespace Utility
