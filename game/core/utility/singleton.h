#pragma once

#include <mutex>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace Utility {

// Base of a component the scene holds one of (`class PoolingPreWarmer : public
// Singleton<PoolingPreWarmer>`). `Instance` finds it on first use, the first active T in the
// loaded scenes, and remembers it until it is destroyed; then the next read searches again.
// Nothing is registered when the component wakes, so `ObjectExists` stays false until someone
// has asked for the instance.
//
// The lookup is guarded by a lock of its own for each T, so `Instance` may be read from another
// thread; the search itself asks the engine, which answers only on the main thread.
template <class T>
class Singleton : public engine::Component {
 public:
  // The instance, or null when the loaded scenes hold no active T.
  static T* Instance() {
    std::lock_guard guard(_lock);
    if (!_instance) {
      if (const engine::World* world = engine::World::Current())
        _instance = world->FindFirstActive<T>();
    }
    return _instance.Get();
  }
  // The same as `Instance`.
  static T* InstanceNoVerbose() { return Instance(); }

  // Whether an instance has been found and is still alive; never searches.
  static bool ObjectExists() {
    std::lock_guard guard(_lock);
    return static_cast<bool>(_instance);
  }

 protected:
  Singleton() = default;

 private:
  inline static engine::Ref<T> _instance;
  inline static std::mutex _lock;
};

}  // namespace Utility
