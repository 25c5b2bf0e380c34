#pragma once

#include "engine/core/component.h"

namespace Utility {

// Makes sure touches reach the interface of a scene that is started on its own (a test scene, a
// level opened directly): when it wakes and the world has no interface event system yet, it
// creates one, with an object named "EventSystem" under itself standing for it in the
// hierarchy. The event system reads the input system's touches, so nothing else is needed.
class EventSystemCreator : public engine::Component {
 protected:
  void Awake() override;
};

}  // namespace Utility
