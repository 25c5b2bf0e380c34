#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/trackable.h"
#include "engine/rx/subject.h"

namespace engine::ui {

// What a component derives from to be called by name from a callback list in scene data. Its
// methods are a fixed list for its type, so that the loader can reject a call that names none
// of its target's.
class CallbackReceiver : public virtual Trackable {
 public:
  virtual std::span<const std::string_view> CallbackMethods() const = 0;
  // Runs one of its methods; only called with a name from the list.
  virtual void OnCallback(std::string_view method) = 0;

  bool OffersCallback(std::string_view method) const;
};

// Whether a component of `target` offers `method` (enabled or not).
bool AnyOffersCallback(const GameObject& target, std::string_view method);

// One call a scene wires: a method name and the object whose components answer it.
struct PersistentCall {
  Ref<GameObject> target;
  std::string method;

  static void Describe(assets::TypeDescription<PersistentCall>& d);
};

// Calls wired in scene data (a button's click, an animation relay's event), written as
// {"calls": [{"target": <object id>, "method": "GetWeapon"}, ...]}, plus listeners added by
// code. `Invoke` runs the wired calls in their order, then the listeners: each call goes to
// every component of its target that is a `CallbackReceiver` offering the method, enabled or
// not. A call whose target is gone is skipped; one that no component takes is reported and
// skipped. Loading a file checks each call against the components its target is built with: a
// method none of them offers is an error of that file and object.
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

// A wired call reads its fields, then checks its method against its target's components.
template <>
struct engine::assets::FieldCodec<engine::ui::PersistentCall> {
  static std::string Name() { return "call"; }
  static void Read(const Json& v, engine::ui::PersistentCall& out, ReadContext& context);
};
