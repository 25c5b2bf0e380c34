#pragma once

#include <string>

#include "engine/core/trackable.h"

namespace engine::assets {
template <class T>
class TypeDescription;
}

namespace engine::anim {

// A key frame of a clip that calls a function by name on the animator's object.
struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip
  std::string function;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
  static void Describe(assets::TypeDescription<AnimationEvent>& d);
};

// What a component derives from to hear its object's animation events. It returns whether it
// took the event (it knows the function's name); an event nobody takes is logged as a warning.
class AnimationEventReceiver : public virtual Trackable {
 public:
  virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine::anim
