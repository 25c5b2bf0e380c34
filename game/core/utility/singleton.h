#pragma once

#include <mutex>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace Utility {

// Base of a component the scenes hold one of. `Instance` finds the first active, enabled T in
// the loaded scenes the first time it is asked (and again once that one is gone) and remembers
// it; null if there is none. `ObjectExists` does not search.
template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    std::lock_guard lock(_lock);
    if (!_instance) {
      if (engine::World* world = engine::World::Current()) _instance = world->FindFirstActive<T>();
    }
    return _instance.Get();
  }
  static T* InstanceNoVerbose() { return Instance(); }
  static bool ObjectExists() { return static_cast<bool>(_instance); }

 private:
  static inline engine::Ref<T> _instance;
  static inline std::mutex _lock;
};

}  // namespace Utility
