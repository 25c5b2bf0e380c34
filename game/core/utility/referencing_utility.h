#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Utility {

// From a hit collider to the game component behind it: the T on the collider's own object, or
// failing that on its nearest ancestor. Hands, projectiles, explosions and the death trigger
// find their targets this way.
class ReferencingUtility {
 public:
  // `collider` is the component that was hit; its object is where the search begins.
  template <class T>
  static T* GetPhysRef(const engine::Component& collider) {
    return collider.GetGameObject().GetComponentInParent<T>();
  }
  template <class T>
  static T* GetPhysRef(const engine::GameObject& object) {
    return object.GetComponentInParent<T>();
  }
};

}  // namespace Utility
