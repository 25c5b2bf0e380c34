#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/trackable.h"
#include "engine/rx/subject.h"

namespace engine::ui {

// What a component derives from to be called by name from a callback list in scene data. It
// returns whether it took the call (it knows the method).
class CallbackReceiver : public virtual Trackable {
 public:
  virtual bool OnCallback(std::string_view method) = 0;
};

// One call a scene wires: a method name and the object whose components answer it.
struct PersistentCall {
  Ref<GameObject> target;
  std::string method;

  static void Describe(assets::TypeDescription<PersistentCall>& d);
};

// Calls wired in scene data (a button's click, an animation relay's event), written as
// {"calls": [{"target": <object id>, "method": "GetWeapon"}, ...]}, plus listeners added by
// code. `Invoke` runs the wired calls in their order, then the listeners: each call goes to
// every component of its target that is a `CallbackReceiver`, enabled or not. A call whose
// target is gone is skipped; one that no component takes is reported and skipped.
class CallbackList {
 public:
  static void Describe(assets::TypeDescription<CallbackList>& d);

  void Invoke();
  Subscription AddListener(std::function<void()> listener);
  void AddCall(GameObject& target, std::string method);

  const std::vector<PersistentCall>& Calls() const noexcept { return calls_; }

 private:
  std::vector<PersistentCall> calls_;
  rx::Subject<rx::Unit> listeners_;
};

}  // namespace engine::ui
