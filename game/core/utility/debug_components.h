#pragma once

#include "engine/core/component.h"

namespace Utility {

// Diagnostics to drop on an object while chasing a problem in a scene.

// Logs "Object <name> enabled" each time it is enabled.
class DebugEnabled : public engine::Component {
 protected:
  void OnEnable() override;
};

// Logs "Disabled object <name>" each time it is disabled.
class DebugDisabled : public engine::Component {
 protected:
  void OnDisable() override;
};

// Logs the name of each direct child of its object when it starts, one message a child.
class DebugOutputChildren : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace Utility
