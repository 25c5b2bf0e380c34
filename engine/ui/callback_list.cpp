/*
 * Stores calls wired by object and method name beside listeners added by code, and runs both.
 * Invoke offers each method name to the target's receivers, logs what fails or goes unanswered,
 * and then notifies the listeners.
 */
#include "engine/ui/callback_list.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine::ui {

void PersistentCall::Describe(assets::TypeDescription<PersistentCall>& d) {
  d.Field("target", &PersistentCall::target).Field("method", &PersistentCall::method);
}

void CallbackList::Describe(assets::TypeDescription<CallbackList>& d) {
  d.Field("calls", &CallbackList::calls_);
}

void CallbackList::AddCall(GameObject& target, std::string method) {
  calls_.push_back(PersistentCall{Ref<GameObject>(target), std::move(method)});
}

// The subject passes a Unit to its subscribers, so the plain listener is wrapped to ignore it.
Subscription CallbackList::AddListener(std::function<void()> listener) {
  return listeners_.Subscribe([listener = std::move(listener)](const rx::Unit&) { listener(); });
}

void CallbackList::Invoke() {
  // By index, and each target held: a call may change the list's owner or destroy its target.
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const Ref<GameObject> target = calls_[i].target;
    const std::string method = calls_[i].method;
    if (!target) continue;
    bool taken = false;
    const auto& components = target->Components();
    // The size is read again on each pass, since a callback may add or remove components.
    for (std::size_t c = 0; c < components.size(); ++c) {
      auto* receiver = dynamic_cast<CallbackReceiver*>(components[c].get());
      if (receiver == nullptr) continue;
      try {
        // The receiver is called first in the expression; with the operands swapped, the first
        // taker would stop later ones from being called.
        taken = receiver->OnCallback(method) || taken;
      } catch (const std::exception& e) {
        // A receiver that threw did know the method, so the "no component answers" warning below
        // stays quiet.
        taken = true;
        const Component& failed = *components[c];
        Log::Error("CallbackList:: \"" + method + "\" of " + TypeName(typeid(failed)) + " on \"" +
                   target->Path() + "\" failed: " + e.what() + "; the other calls still run.");
      }
      // The callback may have destroyed the target, and the component list with it.
      if (!target) break;
    }
    if (!taken && target) {
      Log::Warning("CallbackList:: No component on \"" + target->Path() + "\" answers \"" + method +
                   "\"; the call is skipped.");
    }
  }
  listeners_.OnNext();
}

}  // namespace engine::ui
